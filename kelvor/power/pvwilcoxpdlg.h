#pragma once
// The simulated power of the rank-sum test for 2xK tables (template 3300).
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/power/rank_sum_power.h"

namespace kelvor {

class PVwilcoxpDlg final : public ProblemDialog {
public:
    // `clock` seeds the random generator of each column: the calendar clock, or a fixed one for a
    // run that must draw the same tables again.
    PVwilcoxpDlg(QWidget *parent,
                 int resId,
                 platform::TModule *module = nullptr,
                 rank_sum_power::SeedClock clock = rank_sum_power::CalendarSeconds);

protected:
    void SetupFields(Fields &fields) override;
    void Compute(Fields &fields) override;

private:
    rank_sum_power::SeedClock clock_;
};

}  // namespace kelvor
