#pragma once
// The multinomial dialog of the menu Discrete: ten probability and ten count edits, the number
// of categories, what to find, the result, the status line and N.
#include "kelvor/dialogbase/problem_dialog.h"

namespace kelvor {

class PVmultinomDlg final : public ProblemDialog {
public:
    PVmultinomDlg(QWidget *parent, int resourceId, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override;
    void Compute(Fields &fields) override;
};

}  // namespace kelvor
