// Internal to ormund: the bracket search and bisection that the F, beta and gamma quantiles share.
#ifndef ORMUND_ROOT_SEARCH_H
#define ORMUND_ROOT_SEARCH_H

namespace ormund {

// A distribution function of x with three parameters (ncf, ncbeta, ncgamma).
using TargetFunction = double (*)(double x, double p1, double p2, double p3);

// Widens [x1, x2] in place (at most 75 times, by 1.6) until fn - target changes sign; 1 when it does.
// The targets live on x >= 0: an end that would be pushed to 0 or below is moved a factor 1e-4
// closer to 0 instead, its old place becoming the other end.
int zbrac(double &x1, double &x2, double target, double p1, double p2, double p3, TargetFunction fn);

// The root of fn(x, p1, p2, p3) = target between x1 and x2 to within xacc (relative to the root
// where it lies below 1), by at most 75 halvings. The end below the root is returned.
// On failure it records the message and returns 1.0; *ok (when given) tells which happened.
double rtbis(double x1, double x2, double xacc, double p1, double p2, double p3, double target,
             TargetFunction fn, bool *ok = nullptr);

// The quantile search the three bracketing quantiles share: bracket from [x1, x2], record
// not_found and return 1.0 when no sign change is found, else bisect to xacc.
double bracketAndBisect(double target, double x1, double x2, double xacc, double p1, double p2,
                        double p3, TargetFunction fn, const char *not_found, bool *ok = nullptr);

}  // namespace ormund

#endif
