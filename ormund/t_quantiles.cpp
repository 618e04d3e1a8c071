// Quantiles of the central t (through the F quantile) and of the non-central t (stepping search).
#include <cmath>

#include "internal.h"
#include "ormund.h"

using ormund::seterror;

double probti(double p, double df) {
    if (!(df > 0.0)) return seterror("PROBTI: negative degrees of freedom");
    if (!(p >= 0.0 && p <= 1.0)) return seterror("PROBTI: invalid probability p");
    const double q = 2.0 * p - 1.0;
    if (q == 0.0) return 0.0;
    // P(|T| <= t) = q and T squared is F with 1 and df degrees of freedom.
    const double f = probfi(std::fabs(q), 1.0, df);
    return q < 0.0 ? -std::sqrt(f) : std::sqrt(f);
}

double ncti(double p, double df, double delta) {
    if (!(df > 0.0)) return seterror("NCTI: negative degrees of freedom");
    if (!(p >= 0.0 && p <= 1.0)) return seterror("NCTI: invalid probability p");
    constexpr int kMaxEvaluations = 100;
    double x = probti(p, df) + delta;
    double h = std::fabs(delta) / df;
    int k = 0;
    for (;;) {
        double f1 = nct(x, df, delta) - p;
        ++k;
        double f2;
        // Step by h downhill until the sign changes.
        for (;;) {
            x = f1 >= 0.0 ? x - h : x + h;
            f2 = nct(x, df, delta) - p;
            if (f1 * f2 == 0.0 || k > kMaxEvaluations) return x;
            if (!(f1 * f2 > 0.0)) break;
            f1 = f2;
            ++k;
        }
        // False position back toward the previous point; f2 is not 0 here.
        const double s = h / std::fabs(1.0 - f1 / f2);
        x = f1 >= 0.0 ? x + s : x - s;
        h /= 64.0;
        if (s <= 1e-6 || k > kMaxEvaluations) return x;
    }
}
