#pragma once
// Sample size for the equivalence of two means (template 4400).
#include "kelvor/dialogbase/problem_dialog.h"

namespace kelvor {

class PVwestmeanDlg : public ProblemDialog {
public:
    PVwestmeanDlg(QWidget *parent, int resId, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override;
    void Compute(Fields &fields) override;
};

}  // namespace kelvor
