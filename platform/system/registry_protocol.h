#pragma once
// The registry's requests on a window's socket: one line from the caller ("close" or "quit <code>"),
// answered with "done" once the handler has returned. Anything else, and any caller that is not this
// user, is dropped without an answer.
#include <chrono>
#include <string>
#include <sys/types.h>

#include "platform/system/window_registry.h"

namespace platform::registry {

using Clock = std::chrono::steady_clock;

enum class SendResult {
    Gone,      // nobody listens there: a stale entry
    Foreign,   // the listener is not the entry's process of this user
    NoAnswer,  // connected, but no answer before the deadline
    Answered,  // "done", or the peer went away while handling the request
    Posted,    // the request was delivered without waiting for an answer
};

// Connects to a window's socket and sends `request` (empty: only checks that it listens).
SendResult SendRequest(const std::string &socketPath,
                       pid_t expectedPid,
                       const std::string &request,
                       bool waitForAnswer,
                       Clock::time_point deadline);

// Serves one accepted connection: checks the caller's credentials against `allowedUid`, reads one
// request line and runs the matching handler. Never throws; handler exceptions are swallowed.
void ServeConnection(int fd, const WindowRequestHandlers &handlers, uid_t allowedUid);

}  // namespace platform::registry
