// Log-binomial coefficients and hypergeometric probabilities in double precision, from log-gamma
// sums. Free of any program's input and output, for every exact test on 2x2 tables.
#pragma once

namespace sablet {

// ln of n over k for whole numbers 0 <= k <= n; -infinity (a coefficient of 0) for k outside.
double lnchoose(double n, double k);

// Probability that row 1 holds x of the c1 counts of column 1, given the row totals r1 and r2:
// C(r1, x) C(r2, c1 - x) / C(r1 + r2, c1).
double hyperprob(double x, double r1, double r2, double c1);

}  // namespace sablet
