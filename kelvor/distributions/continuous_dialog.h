#pragma once
// The dialog class of the continuous distribution dialogs: one edit object per edit of the
// template, in id order, and the three commands of the family; what a press computes comes
// from the dialog's form.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/distributions/continuous_form.h"

namespace kelvor {

class ContinuousDialog : public ProblemDialog {
public:
    ContinuousDialog(QWidget *parent, int resourceId, const ContinuousForm &form, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override { ClearForm(form_, fields); }
    void Compute(Fields &fields) override { RunForm(form_, fields); }

private:
    const ContinuousForm &form_;
};

// One class per dialog, named as the menu's command table names it.
template <const ContinuousForm &Form>
class ContinuousDialogOf final : public ContinuousDialog {
public:
    ContinuousDialogOf(QWidget *parent, int resourceId, platform::TModule *module = nullptr)
        : ContinuousDialog(parent, resourceId, Form, module) {}
};

}  // namespace kelvor
