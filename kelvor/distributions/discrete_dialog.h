#pragma once
// The dialog class of the binomial, Poisson, negative binomial and hypergeometric dialogs: one
// edit object per edit of the template, in id order, and the three commands of the family; what
// set-up and a press do comes from the dialog's form.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/distributions/discrete_form.h"

namespace kelvor {

class DiscreteDialog : public ProblemDialog {
public:
    DiscreteDialog(QWidget *parent, int resourceId, const DiscreteForm &form, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override { SetupDiscreteForm(form_, fields); }
    void Compute(Fields &fields) override { RunDiscreteForm(form_, fields); }

private:
    const DiscreteForm &form_;
};

// One class per dialog, named as the menu's command table names it.
template <const DiscreteForm &Form>
class DiscreteDialogOf final : public DiscreteDialog {
public:
    DiscreteDialogOf(QWidget *parent, int resourceId, platform::TModule *module = nullptr)
        : DiscreteDialog(parent, resourceId, Form, module) {}
};

}  // namespace kelvor
