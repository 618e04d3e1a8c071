/*
 * Hands the problem dialog base its command ids, help topic and the controls of the
 * two-proportions form; set-up and compute are forwarded inline in the class, so the constructor
 * is all that remains here.
 */
#include "kelvor/power/pvmarrickp1p2dlg.h"

#include "kelvor/power/power_reads.h"

namespace kelvor {

using namespace proportions_ids;

PVmarrickp1p2Dlg::PVmarrickp1p2Dlg(QWidget *parent, int resId, platform::TModule *module)
    : ProblemDialog(parent,
                    resId,
                    {kGo, kHelp, kTwoProportionsHelp},
                    {power::NumberEdit(kP1),
                     power::NumberEdit(kP2),
                     power::NumberEdit(kAlpha),
                     power::NumberEdit(kN),
                     power::NumberEdit(kPower),
                     {ObjectKind::RadioButton, kSolveN},
                     {ObjectKind::RadioButton, kSolvePower}},
                    module) {}

}  // namespace kelvor
