#pragma once
// Power and sample size for two proportions (template 2300).
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/power/two_proportions_form.h"

namespace kelvor {

class PVmarrickp1p2Dlg : public ProblemDialog {
public:
    PVmarrickp1p2Dlg(QWidget *parent, int resId, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override { SetupTwoProportions(fields); }
    void Compute(Fields &fields) override { RunTwoProportions(fields); }
};

}  // namespace kelvor
