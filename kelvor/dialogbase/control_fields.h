#pragma once
// The fields of an open dialog: its child-control objects, found by control id. During a press the
// run guards them: once the dialog is closed or the program ends, a read gives an empty text and a
// write is dropped, so a computation that goes on never touches a dialog that is gone.
#include "kelvor/fields/fields.h"

namespace platform {
class PumpRun;
class TWindow;
}  // namespace platform

namespace kelvor {

class ControlFields final : public Fields {
public:
    explicit ControlFields(platform::TWindow &dialog, platform::PumpRun *run = nullptr);

    std::string Text(int id, std::size_t maxChars) override;
    void SetText(int id, const std::string &text) override;
    bool IsChecked(int id) override;
    void SetChecked(int id, bool checked) override;
    void SetItems(int id, const std::vector<std::string> &items, int selected) override;
    // Lets the waiting messages through once; false once the dialog is gone or the program ends
    // (and always outside a press).
    bool Pump() override;

private:
    bool Usable() const;
    platform::TWindow *Control(int id) const;

    platform::TWindow &dialog_;
    platform::PumpRun *run_;
};

}  // namespace kelvor
