#pragma once
// Sample size for the equivalence of two proportions (template 4500).
#include "kelvor/dialogbase/problem_dialog.h"

namespace kelvor {

class PVwestpropDlg : public ProblemDialog {
public:
    PVwestpropDlg(QWidget *parent, int resId, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override;
    void Compute(Fields &fields) override;
};

}  // namespace kelvor
