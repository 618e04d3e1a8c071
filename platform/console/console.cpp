// The program-side calls of the console: formatting, reading, the key test and the program's end.
#include "platform/console/console.h"

#include "platform/console/runtime.h"
#include "platform/console/scan_input.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::console {
namespace detail {
namespace {

// Both pointers are set by RunProgram for the length of one run and are null again after it.
// backend() and ExitProgram read activeBackend to tell whether a program is running.
Backend *activeBackend = nullptr;
ScanInput *activeInput = nullptr;
// Set by RequestClose on whatever thread calls it and read on the program's thread, hence atomic.
// The quit fields below are plain because the program's own calls write them.
std::atomic<bool> closeRequested{false};
std::atomic<int> closeCode{0};
bool quitPosted = false;
bool keyBeforeClose = false;
int quitCode = 0;
std::thread::id programThread;

// The key test does its real work only once per time slice; a ticker thread raises the flag.
std::atomic<bool> sliceDue{true};
// The answer of the last poll, which KeyHit repeats until the next slice is due.
bool keyWaiting = false;
constexpr auto kTimeSlice = std::chrono::milliseconds(10);

class Ticker {
public:
    Ticker()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!stop_) {
                  // The wait gives up the mutex, so the destructor can take it and set stop_; its
                  // notify then cuts the current slice short.
                  cv_.wait_for(lock, kTimeSlice);
                  sliceDue.store(true, std::memory_order_relaxed);
              }
          }) {}
    ~Ticker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stop_ = false;
    // Declared last so that the mutex, the condition variable and stop_ exist before the thread
    // that uses them starts.
    std::thread thread_;
};

// Turns a failed read into the exception that RunProgram catches. Closed carries the requester's
// code; any other status ends with 1.
[[noreturn]] void endByStatus(ReadStatus status) {
    if (status == ReadStatus::Closed) throw ProgramEnd{EndReason::CloseRequest, closeCode.load()};
    throw ProgramEnd{EndReason::EndOfInput, 1};
}

void checkClose() {
    if (closeRequested.load(std::memory_order_acquire)) endByStatus(ReadStatus::Closed);
}

// Outside a run there is no console, so a call ends with ProgramEnd and code 1 instead of
// following a null pointer.
Backend &backend() {
    if (!activeBackend) throw ProgramEnd{EndReason::Exited, 1};
    return *activeBackend;
}

}  // namespace

void RequestClose(int code) {
    // The code goes in before the flag. The release store pairs with the acquire in checkClose, so
    // a program that sees the flag also sees its code.
    closeCode.store(code);
    closeRequested.store(true, std::memory_order_release);
    // Without this the next KeyHit could still give its remembered answer and leave the request
    // for a later slice.
    sliceDue.store(true, std::memory_order_release);
}

bool CloseRequested() { return closeRequested.load(std::memory_order_acquire); }

void WakeKeyTest() { sliceDue.store(true, std::memory_order_release); }

// Resets the state of any earlier run, runs the program on the calling thread and folds both ways
// of ending, return and ProgramEnd, into one Outcome.
Outcome RunProgram(Backend &b, const Program &program) {
    activeBackend = &b;
    // The reader never gives false: a read that fails throws out through scan, so the program's
    // Scanf does not return.
    ScanInput input([&b](std::string &line) {
        ReadStatus status = b.readLine(line);
        if (status != ReadStatus::Ok) endByStatus(status);
        return true;
    });
    activeInput = &input;
    programThread = std::this_thread::get_id();
    closeRequested = false;
    quitPosted = false;
    keyBeforeClose = false;
    keyWaiting = false;
    sliceDue = true;
    Outcome outcome;
    {
        // The inner scope joins the ticker thread before the outcome is completed and the pointers
        // are cleared.
        Ticker ticker;
        try {
            outcome.code = program();
            outcome.reason = EndReason::Returned;
        } catch (const ProgramEnd &end) {
            outcome.reason = end.reason;
            outcome.code = end.code;
        }
    }
    outcome.quitPosted = quitPosted;
    outcome.keyBeforeClose = quitPosted && keyBeforeClose;
    activeInput = nullptr;
    activeBackend = nullptr;
    return outcome;
}

}  // namespace detail

using namespace detail;

void SetCaption(const std::string &caption) { backend().setCaption(caption); }

int VPrintf(const char *format, va_list args) {
    char small[512];
    va_list copy;
    // The first vsnprintf uses up the list it is given, so it gets a copy and args stays fresh for
    // a second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return n;
    // n leaves out the terminating zero: 511 characters still fit in small, while 512 go through a
    // vector of 513.
    if (static_cast<size_t>(n) < sizeof small) {
        backend().write(std::string_view(small, static_cast<size_t>(n)));
    } else {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, args);
        backend().write(std::string_view(big.data(), static_cast<size_t>(n)));
    }
    return n;
}

int Printf(const char *format, ...) {
    va_list args;
    va_start(args, format);
    int n = VPrintf(format, args);
    va_end(args);
    return n;
}

int VScanf(const char *format, va_list args) {
    checkClose();
    // Called for its check alone: it throws when no program runs, before activeInput is used.
    backend();
    int n = activeInput->scan(format, args);
    if (n == EOF) endByStatus(ReadStatus::EndOfInput);
    return n;
}

int Scanf(const char *format, ...) {
    va_list args;
    va_start(args, format);
    int n = VScanf(format, args);
    va_end(args);
    return n;
}

int GetKey() {
    checkClose();
    int key = 0;
    ReadStatus status = backend().readKey(key);
    if (status != ReadStatus::Ok) endByStatus(status);
    keyWaiting = false;
    // The key just taken makes the last poll's answer stale, so the next KeyHit has to ask the
    // console again.
    sliceDue.store(true, std::memory_order_relaxed);
    return key;
}

// Between slices a call costs one relaxed load. A loop making a million calls in 50 ms polls the
// console about five times.
bool KeyHit() {
    if (!sliceDue.load(std::memory_order_relaxed)) return keyWaiting;
    // Lowered before the work, so a wake that arrives during the poll stays up for the next call.
    sliceDue.store(false, std::memory_order_relaxed);
    checkClose();
    keyWaiting = backend().poll();
    return keyWaiting;
}

// Records the wish and returns; the program runs on until it returns or exits. RunProgram copies
// the flags into the Outcome.
void PostQuit(int code) {
    quitPosted = true;
    keyBeforeClose = false;
    quitCode = code;
}

void PostQuitAfterKey(int code) {
    PostQuit(code);
    // Must follow PostQuit, which clears this flag. Of several quit requests the last one decides
    // whether a key is awaited.
    keyBeforeClose = true;
}

// activeBackend is tested as well because programThread keeps its value after a run has ended.
void ExitProgram(int code) {
    // On the program's thread the run time unwinds it; from anywhere else the process ends at once.
    if (activeBackend && std::this_thread::get_id() == programThread) throw ProgramEnd{EndReason::Exited, code};
    std::fflush(stdout);
    std::exit(code);
}

}  // namespace platform::console
