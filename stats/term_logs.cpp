/*
 * Builds the log probability of one count from log-gammas and logs.
 */
#include "stats/term_logs.h"

#include "ormund.h"

#include <cmath>

namespace stats {

double lnbinomprob(double x, double n, double p) {
    long double sum = gammln(n + 1.0);
    sum -= gammln(x + 1.0);
    sum -= gammln(n - x + 1.0);
    sum += x * std::log(p);
    sum += (n - x) * std::log1p(-p);
    return static_cast<double>(sum);
}

NegBinomialLogTerm::NegBinomialLogTerm(double r, double p)
    : r_(r), fixed_(r * std::log(p) - gammln(r)), logFailure_(std::log1p(-p)) {}

// With r 1 and p 0.5, j 2 gives 3·ln 0.5, that is ln 0.125.
double NegBinomialLogTerm::operator()(double j) const {
    return gammln(j + r_) - gammln(j + 1.0) + fixed_ + j * logFailure_;
}

}  // namespace stats
