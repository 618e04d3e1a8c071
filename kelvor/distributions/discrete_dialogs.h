#pragma once
// The five dialog classes the menu Discrete opens.
#include "kelvor/distributions/discrete_dialog.h"
#include "kelvor/distributions/discrete_forms.h"
#include "kelvor/distributions/multinomial_dialog.h"

namespace kelvor {

using PVbinomialDlg = DiscreteDialogOf<forms::kBinomial>;
using PVpoissonDlg = DiscreteDialogOf<forms::kPoisson>;
using PVnegbinDlg = DiscreteDialogOf<forms::kNegativeBinomial>;
using PVhypergeoDlg = DiscreteDialogOf<forms::kHypergeometric>;

}  // namespace kelvor
