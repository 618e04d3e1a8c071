#pragma once
// The one base of the dialog family: every dialog of the menus derives from it. It holds what the
// family shares: the control objects, built in construction order; the response table of exactly
// three commands (compute, Quit with id 1, Help); Help opening "dist.hlp" at the dialog's topic;
// the set-up that gives the fields their starting texts and names the compute button to the kit;
// and a press of the compute button, which reads and writes only through the dialog's fields.
//
// A press is a guarded run: a second press of the same dialog while its run lets messages through
// is dropped, and once the dialog is closed or the program ends, its fields give nothing and take
// nothing. A long run calls Fields::Step (step_counter.h) at its intervals and stops when it says so.
#include "kelvor/fields/fields.h"
#include "kelvor/fields/inputs.h"
#include "kelvor/help/help_file_name.h"
#include "platform/dialogkit/pv_dialog.h"

#include <span>
#include <vector>

namespace kelvor {

// The help file every dialog's Help opens.
inline constexpr const char *kHelpFile = help::kHelpFile;

struct FamilyCommands {
    int compute = 0;                // the compute button; 0 for none (the About box)
    int help = 0;                   // the Help button; 0 for none
    unsigned long helpContext = 0;  // the topic Help opens
    // Set-up names the compute button right after the kit's set-up instead of last.
    bool computeNamedFirst = false;
};

enum class ObjectKind { Edit, ComboBox, CheckBox, RadioButton };

// One child-control object. An edit takes no more characters than a press reads from it, so what
// the field shows is what is computed; a text the program writes into it is shown whole. Combo
// boxes have the text length 80.
struct ControlObject {
    ObjectKind kind;
    int id;
    Width reads = Width::Nine;  // edits: the width a press reads the field at
};

// `controls` with each edit of a number input taking as many characters as that input is read at.
std::vector<ControlObject> ReadingAsInputs(std::span<const ControlObject> controls,
                                           std::span<const NumberInput> inputs);

class ProblemDialog : public platform::PVDialog {
public:
    // `controls` in construction order (the order of the dialog's table).
    ProblemDialog(QWidget *parent,
                  int resourceId,
                  const FamilyCommands &commands,
                  const std::vector<ControlObject> &controls,
                  platform::TModule *module = nullptr);
    ~ProblemDialog() override;

    bool Find(int command) override;

protected:
    void SetupWindow() override;
    // The dialog's starting texts, checks and list items. The base sets nothing.
    virtual void SetupFields(Fields &fields);
    // One press of the compute button. The base computes nothing.
    virtual void Compute(Fields &fields);

private:
    void AddControls(const std::vector<ControlObject> &controls);
    void NameComputeButton();
    void CmGo();
    void CmQuit();
    void CmHelp();

    FamilyCommands commands_;
};

}  // namespace kelvor
