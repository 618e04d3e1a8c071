#pragma once
// The one helper through which a long computation on the user-interface thread lets the program
// breathe: it dispatches the events that are waiting, then hands control back to the computation.
//
// A computation runs inside a PumpRun for its dialog:
//     platform::PumpRun run(this);
//     if (!run.Started()) return;          // this dialog is already computing: ignore the press
//     for (...) {
//         ...
//         if (++steps % 1000 == 0 && !run.Pump()) return;   // gone or quitting: touch nothing
//     }
//     ... write the results ...
// The guards: a second run of the same dialog never nests inside the first; after Pump() returns
// false the dialog may be gone and must not be written to; the program's quit request is never
// consumed by the pump: it is held while runs are active and posted again when the last one ends;
// and no deferred deletion runs inside a pump (AfterRuns), so a dialog closed during its own run
// is deleted only after the message that started the run.
// User-interface thread only.
#include <QPointer>
#include <QObject>

#include <functional>

namespace platform {

class PumpRun {
public:
    explicit PumpRun(QObject *dialog);
    ~PumpRun();
    PumpRun(const PumpRun &) = delete;
    PumpRun &operator=(const PumpRun &) = delete;

    // False when a run of the same dialog is already active; the run must then not start.
    bool Started() const { return started_; }
    // Dispatches the pending events once. False when the dialog is gone (destroyed, or closed since
    // the run began) or the program was asked to quit: stop at once and leave the dialog alone.
    bool Pump();
    // The dialog still exists and was not closed since the run began.
    bool DialogAlive() const;

    // A quit request arrived during a run and waits for the runs to end.
    static bool QuitPending();

private:
    QPointer<QObject> dialog_;
    bool started_ = false;
    bool wasHidden_ = false;
};

// Runs `task` at once when no run is active, else when the last active run ends (before its held
// quit request is posted again).
void AfterRuns(std::function<void()> task);

// Dispatches what is waiting once (posted events and window-system input), without waiting for
// more. No guards: long runs use PumpRun.
void PumpMessage();

}  // namespace platform
