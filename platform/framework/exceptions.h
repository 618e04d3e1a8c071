#pragma once
// The framework's exceptions. Whatever escapes a command handler ends in the
// exception box (exception_box.h).
#include <stdexcept>
#include <string>

namespace platform {

class TXOwl : public std::runtime_error {
public:
    explicit TXOwl(const std::string &message) : std::runtime_error(message) {}
};

// A window that could not be made.
class TXWindow : public TXOwl {
public:
    using TXOwl::TXOwl;
};

}  // namespace platform
