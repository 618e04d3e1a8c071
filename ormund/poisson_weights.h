#pragma once
// Internal to ormund: logarithms of Poisson weights and of incomplete-beta neighbour terms that
// keep their digits for means and shapes in the billions.

namespace ormund {

// log Γ(w) − ((w − ½) log w − w + ½ log 2π): the error of Stirling's formula, for w > 0.
double stirlingError(double w);

// k log(k/m) + m − k (≥ 0) without the cancellation of its terms when k is near m.
double poissonDeviance(double k, double m);

// The same for m = e^logM, which may lie beyond the range of doubles.
double poissonDevianceAtLog(double k, double logM);

// log(e^−mean mean^y / Γ(y + 1)) for y ≥ 0 (whole or not) and mean > 0.
double logPoissonWeight(double y, double mean);

// log(x^a (1 − x)^b / (a B(a, b))), the difference I_x(a, b) − I_x(a + 1, b), with x and its
// complement y = 1 − x passed apart so that neither loses digits.
double logBetaStep(double a, double b, double x, double y);

}  // namespace ormund
