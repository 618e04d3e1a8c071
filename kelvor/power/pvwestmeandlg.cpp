/*
 * Binds the mean equivalence form to a problem dialog: the constructor gives the base its
 * controls, and both overrides pass the Fields they receive straight to the form's free functions,
 * so the class adds no state of its own.
 */
#include "kelvor/power/pvwestmeandlg.h"

#include "kelvor/power/equivalence.h"
#include "kelvor/power/mean_equivalence_form.h"

namespace kelvor {

using namespace equivalence_ids;
using namespace mean_equivalence_ids;

// The n and status controls are registered as edits just like the inputs; only kGroups and kType
// are combo boxes.
PVwestmeanDlg::PVwestmeanDlg(QWidget *parent, int resId, platform::TModule *module)
    : ProblemDialog(parent,
                    resId,
                    kEquivalenceCommands,
                    {{ObjectKind::Edit, kRange},
                     {ObjectKind::Edit, kStdDev},
                     {ObjectKind::Edit, kLevel},
                     {ObjectKind::Edit, kCoverage},
                     {ObjectKind::Edit, kStandardMean},
                     {ObjectKind::Edit, kTestMean},
                     {ObjectKind::ComboBox, kGroups},
                     {ObjectKind::Edit, kN},
                     {ObjectKind::Edit, kStatus},
                     {ObjectKind::ComboBox, kType}},
                    module) {}

void PVwestmeanDlg::SetupFields(Fields &fields) { SetupMeanEquivalence(fields); }

void PVwestmeanDlg::Compute(Fields &fields) { RunMeanEquivalence(fields); }

}  // namespace kelvor
