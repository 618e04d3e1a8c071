#pragma once
// Reading a file through the expansion library: files compressed by the compression tool of the
// platform (the SZDD format) come out expanded, any other file comes out as it is. The bytes are
// handed on in blocks of a fixed size; the receiver may stop the reading after any block.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace dos {

constexpr std::size_t kExpandBlock = 1024;

enum class ExpandStatus {
    Ok,
    CannotOpen,  // the source cannot be opened or read
    Damaged,     // compressed data that does not expand to the length its header gives
    Stopped,     // the receiver asked to stop
};

struct ExpandResult {
    ExpandStatus status = ExpandStatus::Ok;
    std::uint64_t bytes = 0;  // expanded bytes handed on
};

// Gets each block (at most kExpandBlock bytes; only the last may be shorter, and an empty file
// gives none); returns false to stop.
using BlockReceiver = std::function<bool(const char *data, std::size_t size)>;

ExpandResult ExpandBlocks(const std::string &sourceHostPath, const BlockReceiver &receive);

// The file begins with the header of a compressed file.
bool IsCompressedFile(const std::string &hostPath);

}  // namespace dos
