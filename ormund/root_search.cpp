// Bracket widening and bisection for the quantiles of the F, beta and gamma families.
#include "root_search.h"

#include <algorithm>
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

// Moves `moving` away from `fixed`; returns true when it had to be kept above zero.
bool widen(End &moving, End &fixed, double target, double p1, double p2, double p3,
           TargetFunction fn) {
    const double next = moving.x + kWidening * (moving.x - fixed.x);
    bool kept_above_zero = false;
    if (next <= 0.0 && moving.x > 0.0) {
        // The root lies between 0 and this end: it becomes the far end and the near end shrinks.
        fixed.x = moving.x;
        fixed.f = moving.f;
        moving.x = moving.x * kTowardZero;
        kept_above_zero = true;
    } else {
        moving.x = next;
    }
    moving.f = fn(moving.x, p1, p2, p3) - target;
    return kept_above_zero;
}

}  // namespace

int zbrac(double &x1, double &x2, double target, double p1, double p2, double p3, TargetFunction fn,
          bool *moved_toward_zero) {
    if (moved_toward_zero) *moved_toward_zero = false;
    if (x1 == x2) {
        seterror("ZBRAC: Bad initial range");
        return 0;
    }
    End e1{x1, fn(x1, p1, p2, p3) - target};
    End e2{x2, fn(x2, p1, p2, p3) - target};
    for (int j = 0; j < kMaxWidenings; ++j) {
        if (oppositeSigns(e1.f, e2.f)) return 1;
        const bool moved = std::fabs(e1.f) < std::fabs(e2.f)
                               ? widen(e1, e2, target, p1, p2, p3, fn)
                               : widen(e2, e1, target, p1, p2, p3, fn);
        if (moved && moved_toward_zero) *moved_toward_zero = true;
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
        if (std::fabs(dx) < xacc || fmid == 0.0) {
            if (ok) *ok = true;
            return rtb;
        }
    }
    return seterror("RTBIS: Too many bisections");
}

double bracketAndBisect(double target, double x1, double x2, double xacc, double p1, double p2,
                        double p3, TargetFunction fn, const char *not_found, bool *ok) {
    if (ok) *ok = false;
    bool moved_toward_zero = false;
    if (!zbrac(x1, x2, target, p1, p2, p3, fn, &moved_toward_zero)) return seterror(not_found);
    const double accuracy = moved_toward_zero ? xacc * std::min(x1, x2) : xacc;
    return rtbis(x1, x2, accuracy, p1, p2, p3, target, fn, ok);
}

}  // namespace ormund
