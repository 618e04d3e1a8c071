#pragma once
// The binomial, Poisson, negative binomial and hypergeometric dialogs of the menu Discrete, each
// as its data: template, inputs with their rules, rules across fields, results, computation.
#include "kelvor/distributions/discrete_form.h"

namespace kelvor::forms {

// Counts past which a probability's log-gammas cancel to fewer digits than the five decimals a
// result shows (the binomial's trials, the hypergeometric population, the multinomial sample).
inline constexpr double kMaxTrials = 1e8;
// Counts past which a distribution function summed term by term is refused (about a minute of
// summing for the negative binomial), and the negative binomial's r, whose log-gammas cancel too.
inline constexpr double kMaxSummedCount = 1e9;

extern const DiscreteForm kBinomial;          // 3600, PVbinomialDlg
extern const DiscreteForm kPoisson;           // 4000, PVpoissonDlg
extern const DiscreteForm kNegativeBinomial;  // 3900, PVnegbinDlg
extern const DiscreteForm kHypergeometric;    // 3700, PVhypergeoDlg

// The form of a template id, or null.
const DiscreteForm *FindDiscreteForm(int templateId);

}  // namespace kelvor::forms
