// Quantiles of the F, beta, gamma and chi-square families by bracketing and bisection.
#include <cmath>

#include "internal.h"
#include "ormund.h"
#include "root_search.h"

using ormund::seterror;

// Wilson-Hilferty, with a fallback for small p where the cube goes negative.
double cinv0(double p, double df) {
    // Outside this domain the formula divides by zero or takes roots of negative numbers.
    if (!(p >= 0.0 && p <= 1.0) || !(df > 0.0)) return seterror("CINV0: invalid parameter");
    const double z = probnormi(p);
    const double w = std::sqrt(2.0 / (9.0 * df)) * z + (1.0 - 2.0 / (9.0 * df));
    double c = df * w * w * w;
    if (c < 0.0) c = 2.0 * p * std::exp(2.0 * gammln(df / 2.0 + 1.0) / df);
    return c;
}

namespace {

// Whether the F value f maps to a beta argument that rounds to 1, where ncf is flat at its top.
bool betaArgumentIsOne(double f, double df1, double df2) {
    const double af = 0.5 * df1 * f;
    return af / (af + 0.5 * df2) >= 1.0;
}

}  // namespace

double ncfinv(double p, double df1, double df2, double nc) {
    if (!(p >= 0.0 && p < 1.0) || !(df1 > 0.0) || !(df2 > 0.0) || !(nc >= 0.0))
        return seterror("NCFINV: invalid parameter");
    if (p == 0.0) return 0.0;
    constexpr double xacc = 1e-5;
    const double x2 = 2.0 * cinv0(p, df1) / df1;
    bool found = false;
    const double f = ormund::bracketAndBisect(p, 1e-6, x2, xacc, df1, df2, nc, ncf,
                                              "NCFINV: braketts not found", &found);
    // A sign change found where the beta argument has rounded to 1 is that rounding, not the root.
    if (found && betaArgumentIsOne(std::nextafter(f + xacc, INFINITY), df1, df2))
        return seterror("NCFINV: quantile beyond precision");
    return f;
}

double ncbetainv(double p, double a, double b, double lam) {
    if (!(p >= 0.0 && p <= 1.0) || !(a > 0.0) || !(b > 0.0) || !(lam >= 0.0))
        return seterror("NCFINV: invalid parameter");
    if (p == 0.0) return 0.0;
    if (p == 1.0) return 1.0;
    return ormund::bracketAndBisect(p, 1e-10, 0.999999999, 1e-5, a, b, lam, ncbeta,
                                    "NCFINV: braketts not found");
}

double probfi(double p, double df1, double df2) {
    if (!(p >= 0.0 && p < 1.0) || !(df1 > 0.0) || !(df2 > 0.0))
        return seterror("PROBFI: invalid parameter");
    return ncfinv(p, df1, df2, 0.0);
}

double ncgammai(double p, double shape, double scale, double nc) {
    if (!(p >= 0.0 && p < 1.0) || !(shape > 0.0) || !(scale > 0.0) || !(nc >= 0.0))
        return seterror("NCGAMMAI: invalid parameter");
    if (p == 0.0) return 0.0;
    const double x2 = 2.0 * cinv0(p, shape) / shape;
    return ormund::bracketAndBisect(p, 1e-6, x2, 1e-6, shape, scale, nc, ncgamma,
                                    "ZBRAK: braketts not found");
}

double ncchii(double p, double df, double nc) {
    if (!(p >= 0.0 && p < 1.0) || !(df > 0.0) || !(nc >= 0.0))
        return seterror("NCCHII: invalid parameter");
    return ncgammai(p, df / 2.0, 2.0, nc);
}

double probchii(double p, double df) {
    if (!(p >= 0.0 && p < 1.0) || !(df > 0.0)) return seterror("PROBCHII: invalid parameter");
    return ncgammai(p, df / 2.0, 2.0, 0.0);
}
