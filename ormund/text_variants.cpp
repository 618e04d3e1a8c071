// The 24 text variants, one line each: the wrapped function, its rounding, its argument test.
#include "ormund.h"
#include "text_variant.h"

namespace {

using ormund::Rounding;
using ormund::textVariant;
// Template arguments must be constants, hence constexpr.
constexpr Rounding kThousandth = Rounding::Thousandth;
constexpr Rounding kWhole = Rounding::Whole;

// Both ends are accepted. NaN fails the comparisons and is refused.
bool isProbability(double p) { return p >= 0.0 && p <= 1.0; }
// Both ends are refused: in getN, an alpha or a power of 0 would ask probnormi for the quantile of
// 1.
bool isOpenUnit(double p) { return p > 0.0 && p < 1.0; }

// textVariant hands the check the same arguments in the same order as the numeric function, so
// this parameter list must follow getN's. Equal proportions pass; getN then returns the last size
// it remembered.
struct GetNCheck {
    bool operator()(double alpha, double power, double p1, double p2) const {
        return isOpenUnit(alpha) && isProbability(p1) && isProbability(p2) && isOpenUnit(power);
    }
};
// The size has no upper limit here and need not be whole.
struct GetPowerCheck {
    bool operator()(double alpha, double n, double p1, double p2) const {
        return isOpenUnit(alpha) && isProbability(p1) && isProbability(p2) && n > 0.0;
    }
};

}  // namespace

// Argument order must match between the variant and its numeric function: the types are all
// double, so the compiler would not notice a swapped pair.
int Probnorm(char *b, double x) { return textVariant<probnorm, kThousandth>(b, x); }
int Probnormi(char *b, double p) { return textVariant<probnormi, kThousandth>(b, p); }
int Nct(char *b, double t, double df, double d) { return textVariant<nct, kThousandth>(b, t, df, d); }
int Probt(char *b, double t, double df) { return textVariant<probt, kThousandth>(b, t, df); }
int Probti(char *b, double p, double df) { return textVariant<probti, kThousandth>(b, p, df); }
int Ncti(char *b, double p, double df, double d) { return textVariant<ncti, kThousandth>(b, p, df, d); }
int Ncgamma(char *b, double x, double shape, double scale, double nc) {
    return textVariant<ncgamma, kThousandth>(b, x, shape, scale, nc);
}
int Probchi(char *b, double x, double df) { return textVariant<probchi, kThousandth>(b, x, df); }
int Ncchi(char *b, double x, double df, double nc) { return textVariant<ncchi, kThousandth>(b, x, df, nc); }
int Ncgammai(char *b, double p, double shape, double scale, double nc) {
    return textVariant<ncgammai, kThousandth>(b, p, shape, scale, nc);
}
int Ncchii(char *b, double p, double df, double nc) { return textVariant<ncchii, kThousandth>(b, p, df, nc); }
int Probchii(char *b, double p, double df) { return textVariant<probchii, kThousandth>(b, p, df); }
int Probf(char *b, double f, double df1, double df2) { return textVariant<probf, kThousandth>(b, f, df1, df2); }
int Probfi(char *b, double p, double df1, double df2) { return textVariant<probfi, kThousandth>(b, p, df1, df2); }
int Ncf(char *b, double f, double df1, double df2, double nc) {
    return textVariant<ncf, kThousandth>(b, f, df1, df2, nc);
}
int Ncfinv(char *b, double p, double df1, double df2, double nc) {
    return textVariant<ncfinv, kThousandth>(b, p, df1, df2, nc);
}
// The second shape argument is called bb because b is already the buffer.
int Betai(char *b, double a, double bb, double x) { return textVariant<betai, kThousandth>(b, a, bb, x); }
int Ncbetainv(char *b, double p, double a, double bb, double lam) {
    return textVariant<ncbetainv, kThousandth>(b, p, a, bb, lam);
}
// Whole rounding raises a fractional size, so 63.2 is written as "64", and 5000 or more as
// "+5000".
int Nsamps_t(char *b, double es, double alpha, double power, double k, double tail) {
    return textVariant<nsamps_t, kWhole>(b, es, alpha, power, k, tail);
}
int Power_t(char *b, double es, double alpha, double n, double k, double tail) {
    return textVariant<power_t, kThousandth>(b, es, alpha, n, k, tail);
}
int Nsamps_z(char *b, double es, double alpha, double power, double k, double tail) {
    return textVariant<nsamps_z, kWhole>(b, es, alpha, power, k, tail);
}
int Power_z(char *b, double es, double alpha, double n, double k, double tail) {
    return textVariant<power_z, kThousandth>(b, es, alpha, n, k, tail);
}
// getN already returns a whole number, so rounding up leaves it as it is; kWhole matters here for
// the "+5000" cap.
int GetN(char *b, double alpha, double power, double p1, double p2) {
    return textVariant<getN, kWhole, GetNCheck>(b, alpha, power, p1, p2);
}
// getPower has already rounded to four decimals and this rounds again to three, so 0.7996 is
// written as "0.8".
int GetPower(char *b, double alpha, double n, double p1, double p2) {
    return textVariant<getPower, kThousandth, GetPowerCheck>(b, alpha, n, p1, p2);
}
