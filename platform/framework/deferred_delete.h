#pragma once
// Deferred deletion: an object handed over here is deleted after the message being
// handled now, when control is back in the loop that was running when it was handed over
// (a nested pump or a modal box does not delete it early). One handed over during a long
// run's pump is deleted after the message that started the run.
#include <functional>

namespace platform {

class TWindow;

// Deletes `window` after the current message. Handing one object over twice deletes it once.
void DeleteAfterMessage(TWindow *window);

// Runs every deletion that is due, as the loop does after a message (for tests that
// drive windows without a running loop).
void RunDeferredDeletions();

}  // namespace platform
