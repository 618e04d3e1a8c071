/*
 * Binds the proportion equivalence form to a problem dialog, forwarding set-up and compute to the
 * form's free functions.
 */
#include "kelvor/power/pvwestpropdlg.h"

#include "kelvor/power/equivalence.h"
#include "kelvor/power/proportion_equivalence_form.h"

namespace kelvor {

using namespace equivalence_ids;
using namespace proportion_equivalence_ids;

// The level, coverage and two proportion ids belong to this form, while the range, n, status and
// type ids come from the shared equivalence set, hence both using-directives.
PVwestpropDlg::PVwestpropDlg(QWidget *parent, int resId, platform::TModule *module)
    : ProblemDialog(parent,
                    resId,
                    kEquivalenceCommands,
                    {{ObjectKind::Edit, kRange},
                     {ObjectKind::Edit, kLevel},
                     {ObjectKind::Edit, kCoverage},
                     {ObjectKind::Edit, kStandardProp},
                     {ObjectKind::Edit, kTestProp},
                     {ObjectKind::Edit, kN},
                     {ObjectKind::Edit, kStatus},
                     {ObjectKind::ComboBox, kType}},
                    module) {}

void PVwestpropDlg::SetupFields(Fields &fields) { SetupProportionEquivalence(fields); }

void PVwestpropDlg::Compute(Fields &fields) { RunProportionEquivalence(fields); }

}  // namespace kelvor
