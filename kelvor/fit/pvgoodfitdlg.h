#pragma once
// The goodness-of-fit dialog of the menu Tests: the rows of bin values, observed and expected
// counts, the number of bins, the fit, alpha, the check box for typed-in expected counts, the
// outputs and the status line.
#include "kelvor/dialogbase/problem_dialog.h"

namespace kelvor {

class PVgoodfitDlg final : public ProblemDialog {
public:
    PVgoodfitDlg(QWidget *parent, int resourceId, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override;
    void Compute(Fields &fields) override;
};

}  // namespace kelvor
