#pragma once
// The exception box: an exception that escapes a handler is shown to the user with
// the question "OK to resume?". Yes carries on with the next message; No ends the run.
#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace platform {

// Shows the box for `what`, owned by `owner` (may be null); true when the user resumes.
bool OfferResume(QWidget *owner, const std::string &what);

// Runs `handler`; an exception escaping it goes to the box, and No ends the run
// (exit code 1). Returns true when the handler ran to its end.
bool GuardHandler(QWidget *owner, const std::function<void()> &handler);

// Tests put a stand-in for the modal box here (it gets the box's full text and answers
// as the user would); an empty function restores the real box.
void SetExceptionBoxForTesting(std::function<bool(const std::string &text)> answer);

// The box's text for an exception described by `what`.
std::string ExceptionBoxText(const std::string &what);

}  // namespace platform
