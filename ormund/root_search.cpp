// Bracket widening and bisection for the quantiles of the F, beta and gamma families.
#include "root_search.h"

#include <cmath>

#include "internal.h"

namespace ormund {
namespace {

constexpr int kMaxWidenings = 75;
constexpr int kMaxHalvings = 75;
constexpr double kWidening = 1.6;
// Below zero the targets are undefined; an end headed there approaches 0 by this factor instead.
constexpr double kTowardZero = 1e-4;

// f1 f2 < 0 without forming the product, which underflows to 0 for tiny targets.
bool oppositeSigns(double f1, double f2) { return (f1 < 0.0 && f2 > 0.0) || (f1 > 0.0 && f2 < 0.0); }

struct End {
    double &x;
    double f;
};

// Moves `moving` away from `fixed`.
void widen(End &moving, End &fixed, double target, double p1, double p2, double p3,
           TargetFunction fn) {
    const double next = moving.x + kWidening * (moving.x - fixed.x);
    if (next <= 0.0 && moving.x > 0.0) {
        // The root lies between 0 and this end: it becomes the far end and the near end shrinks.
        fixed.x = moving.x;
        fixed.f = moving.f;
        moving.x = moving.x * kTowardZero;
    } else {
        moving.x = next;
    }
    moving.f = fn(moving.x, p1, p2, p3) - target;
}

}  // namespace

int zbrac(double &x1, double &x2, double target, double p1, double p2, double p3, TargetFunction fn) {
    if (x1 == x2) {
        seterror("ZBRAC: Bad initial range");
        return 0;
    }
    End e1{x1, fn(x1, p1, p2, p3) - target};
    End e2{x2, fn(x2, p1, p2, p3) - target};
    for (int j = 0; j < kMaxWidenings; ++j) {
        if (oppositeSigns(e1.f, e2.f)) return 1;
        if (std::fabs(e1.f) < std::fabs(e2.f)) {
            widen(e1, e2, target, p1, p2, p3, fn);
        } else {
            widen(e2, e1, target, p1, p2, p3, fn);
        }
    }
    return 0;
}

double rtbis(double x1, double x2, double xacc, double p1, double p2, double p3, double target,
             TargetFunction fn, bool *ok) {
    if (ok) *ok = false;
    const double f = fn(x1, p1, p2, p3) - target;
    double fmid = fn(x2, p1, p2, p3) - target;
    if (!oppositeSigns(f, fmid)) return seterror("RTBIS: Root must be bracketed for bisection");
    double dx, rtb;
    if (f < 0.0) {
        dx = x2 - x1;
        rtb = x1;
    } else {
        dx = x1 - x2;
        rtb = x2;
    }
    for (int j = 0; j < kMaxHalvings; ++j) {
        dx *= 0.5;
        const double xmid = rtb + dx;
        fmid = fn(xmid, p1, p2, p3) - target;
        if (fmid <= 0.0) rtb = xmid;
        // Below 1 the accuracy is relative: an absolute 1e-5 would leave no digit of a small root
        // (and of the t quantile, its square root).
        const double accuracy = rtb > 0.0 && rtb < 1.0 ? xacc * rtb : xacc;
        if (std::fabs(dx) < accuracy || fmid == 0.0) {
            if (ok) *ok = true;
            return rtb;
        }
    }
    return seterror("RTBIS: Too many bisections");
}

double bracketAndBisect(double target, double x1, double x2, double xacc, double p1, double p2,
                        double p3, TargetFunction fn, const char *not_found, bool *ok) {
    if (ok) *ok = false;
    if (!zbrac(x1, x2, target, p1, p2, p3, fn)) return seterror(not_found);
    return rtbis(x1, x2, xacc, p1, p2, p3, target, fn, ok);
}

}  // namespace ormund
