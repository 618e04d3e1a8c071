#pragma once
// The single-value probabilities of the binomial and negative binomial distributions in logs,
// by log-gammas, for the dialogs, the exact test and the fits that sum them.
namespace stats {

// ln P(X = x) for X binomial with n trials and success probability p, 0 <= x <= n, 0 < p < 1:
// gammln(n + 1) − gammln(x + 1) − gammln(n − x + 1) + x·ln p + (n − x)·ln(1 − p), the five terms
// summed in extended precision. ln(1 − p) is formed as log1p(−p), which keeps its digits for a
// tiny p (n 1e8, p 1e-8: the last term is −1, not a cancelled 1 − p). The log-gammas bound the
// accuracy as in lnchoose: about 1e-6 at n = 1e8.
double lnbinomprob(double x, double n, double p);

// ln P(X = j) for X the number of failures before the r-th success, success probability p
// (r > 0, 0 < p < 1): gammln(j + r) − gammln(j + 1) + r·ln p − gammln(r) + j·ln(1 − p). The terms
// that do not depend on j are formed once, as a sum over j forms them.
class NegBinomialLogTerm {
public:
    NegBinomialLogTerm(double r, double p);
    double operator()(double j) const;

private:
    double r_;
    double fixed_;       // r·ln p − gammln(r)
    double logFailure_;  // ln(1 − p)
};

}  // namespace stats
