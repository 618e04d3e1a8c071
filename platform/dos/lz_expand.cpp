/*
 * Hands a file to a receiver in blocks of kExpandBlock bytes, expanding it through libmspack when
 * it starts with a known signature and copying it otherwise. ExpandBlocks picks the path. For
 * compressed data, Decode gives libmspack a table of callbacks that read the source from a
 * descriptor and collect the output in DecoderSystem::block, which Flush passes to the receiver. A
 * refusal by the receiver travels back as a write error, with the stopped flag telling it apart
 * from damaged data.
 */
#include "platform/dos/lz_expand.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mspack.h>
#include <unistd.h>
#include <vector>

#include "platform/dos/host_file.h"

namespace dos {
namespace {

constexpr unsigned char kMagic[] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
// Must be as long as kMagic, because HasMagic compares kMagicBytes bytes against either signature.
constexpr unsigned char kQBasicMagic[] = {'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};
constexpr std::size_t kMagicBytes = sizeof kMagic;
constexpr const char *kOutputName = "";  // the decoder's output: our block receiver

// The files the decoder sees: the source on a host descriptor, or the block receiver.
struct DecoderSystem;
struct DecoderFile {
    HostFile source;
    DecoderSystem *output = nullptr;  // set for the output file
};

// The host services given to the decoder, with the receiver of its output.
struct DecoderSystem {
    // Must stay the first member: libmspack passes back a pointer to this table, and Owner casts
    // it to the whole DecoderSystem.
    mspack_system sys;
    // Borrowed from Decode's arguments, like receive, so this object must not outlive that call.
    const std::string *sourcePath;
    const BlockReceiver *receive;
    std::vector<char> block;
    std::uint64_t bytes = 0;
    bool stopped = false;

    // Passes on what has been collected and empties the block. The bytes are counted before the
    // receiver answers, so a refused block is part of the total. With nothing collected the
    // receiver is not called, which is why an empty file gives no block.
    bool Flush() {
        if (block.empty()) return true;
        bytes += block.size();
        const bool go = (*receive)(block.data(), block.size());
        block.clear();
        if (!go) stopped = true;
        return go;
    }
};

DecoderSystem *Owner(mspack_system *self) { return reinterpret_cast<DecoderSystem *>(self); }

// Accepts just two combinations: the output name for writing and the source path for reading. Any
// other request gets a null handle, which libmspack takes as a failed open.
mspack_file *Open(mspack_system *self, const char *filename, int mode) {
    DecoderSystem *ds = Owner(self);
    auto *file = new DecoderFile;
    if (mode == MSPACK_SYS_OPEN_WRITE && std::strcmp(filename, kOutputName) == 0) {
        file->output = ds;
    } else if (mode == MSPACK_SYS_OPEN_READ && std::strcmp(filename, ds->sourcePath->c_str()) == 0) {
        file->source = OpenForReading(*ds->sourcePath);
        if (!file->source.Open()) {
            delete file;
            return nullptr;
        }
    } else {
        delete file;
        return nullptr;
    }
    return reinterpret_cast<mspack_file *>(file);
}

void Close(mspack_file *file) { delete reinterpret_cast<DecoderFile *>(file); }

int Read(mspack_file *file, void *buffer, int bytes) {
    auto *f = reinterpret_cast<DecoderFile *>(file);
    if (f->output || bytes < 0) return -1;
    for (;;) {
        const ssize_t n = read(f->source.Fd(), buffer, static_cast<std::size_t>(bytes));
        // A signal may interrupt the read before any byte arrives; that is no error, so the read
        // is repeated.
        if (n < 0 && errno == EINTR) continue;
        return static_cast<int>(n);
    }
}

int Write(mspack_file *file, void *buffer, int bytes) {
    auto *f = reinterpret_cast<DecoderFile *>(file);
    DecoderSystem *ds = f->output;
    if (ds == nullptr || bytes < 0) return -1;
    const char *p = static_cast<const char *>(buffer);
    for (int i = 0; i < bytes; ++i) {
        ds->block.push_back(p[i]);
        // Flushes only full blocks; the rest waits for Decode. Of 2500 bytes, two blocks of 1024
        // leave here and 452 remain collected. The -1 after a refusal makes libmspack give up the
        // extraction.
        if (ds->block.size() == kExpandBlock && !ds->Flush()) return -1;
    }
    return bytes;
}

int Seek(mspack_file *file, off_t offset, int mode) {
    auto *f = reinterpret_cast<DecoderFile *>(file);
    if (f->output) return -1;
    const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR : SEEK_END;
    return lseek(f->source.Fd(), offset, whence) < 0 ? -1 : 0;
}

off_t Tell(mspack_file *file) {
    auto *f = reinterpret_cast<DecoderFile *>(file);
    return f->output ? 0 : lseek(f->source.Fd(), 0, SEEK_CUR);
}

void Message(mspack_file *, const char *, ...) {}
void *Alloc(mspack_system *, size_t bytes) { return std::malloc(bytes); }
void Free(void *p) { std::free(p); }
// libmspack passes the source first, the reverse of memmove's order.
void Copy(void *src, void *dest, size_t bytes) { std::memmove(dest, src, bytes); }

ExpandResult Decode(const std::string &source, const BlockReceiver &receive) {
    DecoderSystem ds{
        {Open, Close, Read, Write, Seek, Tell, Message, Alloc, Free, Copy, nullptr}, &source, &receive, {}, 0, false};
    ds.block.reserve(kExpandBlock);
    int selftest = 0;
    // Checks that the library was built with the same off_t size as this code; otherwise the Seek
    // and Tell callbacks would not fit its calls.
    MSPACK_SYS_SELFTEST(selftest);
    if (selftest != MSPACK_ERR_OK) return {ExpandStatus::CannotOpen, 0};
    msszdd_decompressor *d = mspack_create_szdd_decompressor(&ds.sys);
    if (d == nullptr) return {ExpandStatus::CannotOpen, 0};
    ExpandResult result;
    msszddd_header *header = d->open(d, source.c_str());
    if (header == nullptr) {
        result.status = ExpandStatus::Damaged;
    } else {
        // Taken now because close frees the header.
        const off_t expected = header->length;
        const int err = d->extract(d, header, kOutputName);
        d->close(d, header);
        // The order matters. A refusal also makes extract fail, so stopped is tested before err,
        // or it would be reported as damage. The last partial block is flushed only after a
        // successful extraction, and before the length check, since ds.bytes counts flushed bytes
        // only.
        if (ds.stopped)
            result.status = ExpandStatus::Stopped;
        else if (err == MSPACK_ERR_OK && !ds.Flush())
            result.status = ExpandStatus::Stopped;
        else if (err != MSPACK_ERR_OK || static_cast<off_t>(ds.bytes) != expected)
            result.status = ExpandStatus::Damaged;
    }
    result.bytes = ds.bytes;
    mspack_destroy_szdd_decompressor(d);
    return result;
}

ExpandResult CopyPlain(const std::string &source, const BlockReceiver &receive) {
    HostFile in = OpenForReading(source);
    if (!in.Open()) return {ExpandStatus::CannotOpen, 0};
    ExpandResult result;
    char block[kExpandBlock];
    for (;;) {
        std::size_t have = 0;
        // A read may return less than was asked for, so the block is filled by repeated reads
        // until it is full or the file ends. This keeps every block but the last at full size.
        while (have < sizeof block) {
            const ssize_t n = read(in.Fd(), block + have, sizeof block - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return {ExpandStatus::CannotOpen, result.bytes};
            if (n == 0) break;
            have += static_cast<std::size_t>(n);
        }
        // Reached by an empty file and by one that ends on a block boundary: 2048 bytes give two
        // full blocks, then a pass with nothing read.
        if (have == 0) return result;
        result.bytes += have;
        if (!receive(block, have)) return {ExpandStatus::Stopped, result.bytes};
        if (have < sizeof block) return result;
    }
}

bool HasMagic(const unsigned char *head, std::size_t n) {
    return n >= kMagicBytes &&
           (std::memcmp(head, kMagic, kMagicBytes) == 0 || std::memcmp(head, kQBasicMagic, kMagicBytes) == 0);
}

}  // namespace

bool IsCompressedFile(const std::string &hostPath) {
    HostFile in = OpenForReading(hostPath);
    unsigned char head[kMagicBytes];
    // A file shorter than the signature fails the size comparison and so counts as plain.
    return in.Open() && read(in.Fd(), head, sizeof head) == static_cast<ssize_t>(sizeof head) &&
           HasMagic(head, sizeof head);
}

ExpandResult ExpandBlocks(const std::string &sourceHostPath, const BlockReceiver &receive) {
    {
        // Decode reports a source that libmspack cannot open as Damaged, so opening is tried here
        // first to give CannotOpen instead.
        HostFile probe = OpenForReading(sourceHostPath);
        if (!probe.Open()) return {ExpandStatus::CannotOpen, 0};
    }
    return IsCompressedFile(sourceHostPath) ? Decode(sourceHostPath, receive) : CopyPlain(sourceHostPath, receive);
}

}  // namespace dos
