#include "kelvor/power/pvmarrickp1p2dlg.h"

namespace kelvor {

using namespace proportions_ids;

PVmarrickp1p2Dlg::PVmarrickp1p2Dlg(QWidget *parent, int resId, platform::TModule *module)
    : ProblemDialog(parent,
                    resId,
                    {kGo, kHelp, kTwoProportionsHelp},
                    {{ObjectKind::Edit, kP1},
                     {ObjectKind::Edit, kP2},
                     {ObjectKind::Edit, kAlpha},
                     {ObjectKind::Edit, kN},
                     {ObjectKind::Edit, kPower},
                     {ObjectKind::RadioButton, kSolveN},
                     {ObjectKind::RadioButton, kSolvePower}},
                    module) {}

}  // namespace kelvor
