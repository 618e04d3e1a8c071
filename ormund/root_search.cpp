// Bracket widening and closing for the quantiles: the F, beta and gamma families, and the
// t quantiles where their own searches cannot answer; and the search from an estimate of the
// root with the slope its density gives, for the central families.
#include "root_search.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "internal.h"

namespace ormund {
namespace {

constexpr int kMaxWidenings = 75;
constexpr double kWidening = 1.6;
// After this many widenings (a growth of about 2.6^25 = 2e10) an end headed up widens in the
// log scale: classic steps would need over a thousand calls to cross the range of a double.
constexpr int kLinearWidenings = 25;
// An end headed past an edge of the domain (0, or a finite upper bound) approaches the edge by
// this factor of its distance instead, its old place becoming the other end.
constexpr double kTowardEdge = 1e-4;

constexpr int kMaxHalvings = 75;
// Interpolation steps at most, halvings included; and the shortest step, as a share of the
// accuracy, so that a bracket whose estimate has converged closes from its other side too.
constexpr int kMaxSteps = 2 * kMaxHalvings;
constexpr double kStepShare = 0.4;
// Past the accuracy, while the function has not yet crossed within its tolerance, the shortest
// step as a share of the bracket.
constexpr double kConfirmStepShare = 1e-3;
// Brackets whose ends lie further apart than this factor are halved at their geometric mean:
// linear halvings cannot close a bracket spanning many decades within kMaxHalvings.
constexpr double kLogSpan = 1e10;
// Enough geometric halvings to bring any ratio of doubles (below 2^2100) down to kLogSpan.
constexpr int kMaxLogHalvings = 12;
// An absolute accuracy finer than this share of the root is below the spacing of doubles there.
constexpr double kRelativeFloor = 1e-12;
// A root is found where the function lies within this share of p's smaller tail, min(p, 1 − p),
// on both sides of it, or where it is steeper at the root than neighbouring doubles can follow.
constexpr double kCrossingTolerance = 1e-3;
// More than enough halvings to shrink a closed bracket to neighbouring doubles.
constexpr int kMaxConfirmHalvings = 60;
// Halley steps from an estimate before the search gives up on it (from a few per cent off, two
// or three reach the root to the accuracy).
constexpr int kMaxSlopeSteps = 6;
// Halley's factor on Newton's step is kept within these bounds, far from the root too.
constexpr double kMinHalleyFactor = 0.5;
constexpr double kMaxHalleyFactor = 2.0;
// A step shorter than this share of the accuracy has all but reached the root: the next point
// lies this further share of the accuracy past the predicted root, on the root's other side.
constexpr double kShortStep = 0.5;
constexpr double kPastRoot = 0.25;
// The function's rise across such a bracket must lie within this factor of the density there
// (a function computed to fewer digits than the bracket resolves, or one that jumps, rises
// by anything).
constexpr double kSlopeAgreement = 1.25;

struct End {
    double x, f;
};

// f1 f2 < 0 without forming the product, which underflows to 0 for tiny targets.
bool oppositeSigns(double f1, double f2) { return (f1 < 0.0 && f2 > 0.0) || (f1 > 0.0 && f2 < 0.0); }

SearchStatus evaluate(End &e, Target &target) { return target.at(e.x, e.f); }

// Moves `moving` away from `fixed` by the classic step, in the log scale after kLinearWidenings
// widenings, and toward the edge of the domain where the step would leave it.
SearchStatus widen(End &moving, End &fixed, int widenings, Target &target) {
    const bool up = moving.x > fixed.x;
    double next = moving.x + kWidening * (moving.x - fixed.x);
    if (up && widenings >= kLinearWidenings && fixed.x > 0.0) {
        const double logMoving = std::log(moving.x);
        next = std::exp(logMoving + kWidening * (logMoving - std::log(fixed.x)));
    }
    if (up && next >= target.upper()) {
        if (std::isinf(target.upper())) {
            next = DBL_MAX;
        } else {
            fixed = moving;
            next = target.upper() - (target.upper() - moving.x) * kTowardEdge;
        }
    } else if (!up && next <= 0.0 && moving.x > 0.0) {
        fixed = moving;
        next = moving.x * kTowardEdge;
    }
    // An end that can no longer move (at 0, at the edge, at the largest double) ends the search.
    if (next == moving.x) return SearchStatus::NotBracketed;
    moving.x = next;
    return evaluate(moving, target);
}

SearchStatus widenBracket(End &e1, End &e2, Target &target) {
    for (int j = 0; j < kMaxWidenings; ++j) {
        if (oppositeSigns(e1.f, e2.f)) return SearchStatus::Ok;
        End &upper = e1.x > e2.x ? e1 : e2;
        End &lower = e1.x > e2.x ? e2 : e1;
        // Both ends at or below p: the root lies above them; otherwise below.
        const bool rootAbove = std::max(e1.f, e2.f) <= 0.0;
        const SearchStatus s = rootAbove ? widen(upper, lower, j, target) : widen(lower, upper, j, target);
        if (s != SearchStatus::Ok) return s;
    }
    return oppositeSigns(e1.f, e2.f) ? SearchStatus::Ok : SearchStatus::NotBracketed;
}

// The accuracy: xacc, relative to the root below 1 (an absolute 1e-5 would leave no digit of a
// small root, nor of the t quantile, its square root); never finer than the spacing of doubles
// allows.
double accuracy(double xacc, double x) {
    const double a = std::fabs(x);
    const double asked = a > 0.0 && a < 1.0 ? xacc * a : xacc;
    return std::max(asked, kRelativeFloor * a);
}

bool spansDecades(double a, double b) { return a > 0.0 && b > 0.0 && std::max(a, b) > kLogSpan * std::min(a, b); }

// Whether the function goes on away from p at the next double beyond the end e (away from
// `inner`, inside the domain); a staircase or a cliff stays flat or turns back there.
SearchStatus goesOnBeyond(const End &e, const End &inner, Target &target, bool &goesOn) {
    const bool below = e.f < inner.f;
    End next{std::nextafter(e.x, e.x < inner.x ? -INFINITY : INFINITY), 0.0};
    goesOn = true;
    if (!(next.x >= 0.0 && next.x <= target.upper() && std::isfinite(next.x))) return SearchStatus::Ok;
    const SearchStatus s = evaluate(next, target);
    goesOn = s == SearchStatus::Ok && (below ? next.f < e.f : next.f > e.f);
    return s;
}

// Neighbouring doubles with the function beyond the tolerance at an end: a function that goes
// on moving at every double there is steeper than doubles can follow, and its root is resolved
// to one double; one that is flat or turns back just outside the bracket jumps, and the root is
// not among the doubles where it is computed. Neighbours further apart than the accuracy (0 and
// the least subnormal) resolve nothing.
SearchStatus resolvedToOneDouble(const End &lo, const End &hi, double xacc, double tolerance, Target &target) {
    const double nearer = std::min(std::fabs(lo.x), std::fabs(hi.x));
    const double farther = std::max(std::fabs(lo.x), std::fabs(hi.x));
    if (std::fabs(hi.x - lo.x) > std::max(xacc * std::min(1.0, nearer), kRelativeFloor * farther))
        return SearchStatus::BeyondPrecision;
    for (const auto &[end, inner] : {std::pair{lo, hi}, std::pair{hi, lo}}) {
        if (std::fabs(end.f) <= tolerance) continue;
        bool goesOn = true;
        const SearchStatus s = goesOnBeyond(end, inner, target, goesOn);
        if (s != SearchStatus::Ok) return s;
        if (!goesOn) return SearchStatus::BeyondPrecision;
    }
    return SearchStatus::Ok;
}

// The bracket [lo, hi] met the accuracy: halve on until the function is within the crossing
// tolerance on both sides, or the bracket holds no double between its ends.
SearchStatus confirmCrossing(End lo, End hi, double xacc, Target &target) {
    const double tolerance = target.crossingTolerance();
    for (int j = 0;; ++j) {
        if (std::fabs(lo.f) <= tolerance && std::fabs(hi.f) <= tolerance) return SearchStatus::Ok;
        if (j == kMaxConfirmHalvings) return SearchStatus::BeyondPrecision;
        End mid{lo.x + (hi.x - lo.x) / 2.0, 0.0};
        if (mid.x == lo.x || mid.x == hi.x) return resolvedToOneDouble(lo, hi, xacc, tolerance, target);
        const SearchStatus s = evaluate(mid, target);
        if (s != SearchStatus::Ok) return s;
        if (mid.f == 0.0) return SearchStatus::Ok;
        (mid.f < 0.0 ? lo : hi) = mid;
    }
}

// Brent's method on [lo, hi] from where the halvings in the log scale left it: inverse
// quadratic or secant steps through the last three points, each taken only while it falls well
// inside the bracket and shrinks it faster than halving would (else a halving), and never
// shorter than a share of the accuracy, so that the bracket closes from both sides. Once the
// bracket is narrower than the accuracy at its lower end, the function must lie within the
// crossing tolerance at both ends; until it does, the steps go on at a share of the bracket's
// width (at most kMaxConfirmHalvings of them), and the lower end is the root.
SearchStatus interpolate(End lo, End hi, double xacc, Target &target, double &root) {
    const double crossing = target.crossingTolerance();
    End b = std::fabs(lo.f) < std::fabs(hi.f) ? lo : hi;  // the best point
    End c = std::fabs(lo.f) < std::fabs(hi.f) ? hi : lo;  // the other end of the bracket
    End a = c;                                            // the previous best point
    double d = b.x - a.x, e = d;                          // the last two steps
    int halvings = 0, steps = 0, confirming = 0;
    for (;;) {
        if (std::fabs(c.f) < std::fabs(b.f)) {
            a = b;
            b = c;
            c = a;
        }
        const End below = b.f < 0.0 ? b : c;
        const End above = b.f < 0.0 ? c : b;
        root = below.x;
        if (b.f == 0.0) {
            root = b.x;
            return SearchStatus::Ok;
        }
        const double width = std::fabs(c.x - b.x);
        const bool met = width < accuracy(xacc, below.x);
        if (met && std::fabs(below.f) <= crossing && std::fabs(above.f) <= crossing) return SearchStatus::Ok;
        if (met ? confirming++ == kMaxConfirmHalvings : halvings == kMaxHalvings || steps == kMaxSteps)
            return met ? SearchStatus::BeyondPrecision : SearchStatus::TooManyHalvings;
        ++steps;
        const double tol = kStepShare * (met ? kConfirmStepShare * width : accuracy(xacc, b.x));
        const double m = 0.5 * (c.x - b.x);
        bool halve = true;
        if (std::fabs(e) >= tol && std::fabs(a.f) > std::fabs(b.f)) {
            double p, q;
            const double s = b.f / a.f;
            if (a.x == c.x) {  // secant
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {  // inverse quadratic
                const double t = a.f / c.f, r = b.f / c.f;
                p = s * (2.0 * m * t * (t - r) - (b.x - a.x) * (r - 1.0));
                q = (t - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0)
                q = -q;
            else
                p = -p;
            // Well inside the bracket, and less than half the step before last.
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
                halve = false;
            }
        }
        if (halve) {
            ++halvings;
            d = e = m;
        }
        End next{b.x + (std::fabs(d) > tol ? d : std::copysign(tol, m)), 0.0};
        // No double lies between the ends (near 0 the accuracy itself underflows).
        if (next.x == b.x || next.x == c.x || !(tol > 0.0)) return confirmCrossing(below, above, xacc, target);
        const SearchStatus s = evaluate(next, target);
        if (s != SearchStatus::Ok) return s;
        a = b;
        b = next;
        if ((b.f > 0.0) == (c.f > 0.0)) {
            c = a;
            d = e = b.x - a.x;
        }
    }
}

// Halley's step from e: Newton's step on the target divided by 1 − (its length · the density's
// logarithmic slope)/2, the zero of its second-order expansion; NaN where the density gives none.
// The density comes back in g.
double halleyStep(const End &e, const Density &density, double &g) {
    double logSlope = 0.0;
    density.at(density.distribution, e.x, g, logSlope);
    if (!(g > 0.0) || !std::isfinite(g) || !std::isfinite(logSlope)) return NAN;
    const double newton = e.f / g;
    return e.x - newton / std::clamp(1.0 - 0.5 * newton * logSlope, kMinHalleyFactor, kMaxHalleyFactor);
}

// Where a step from `from` to `next` would leave the domain, halfway from `from` to its edge;
// where it would leave the bracket found so far, that bracket's middle.
double keptInside(double next, double from, const End &lo, const End &hi, bool bracketed, double upper) {
    if (bracketed) {
        const double a = std::min(lo.x, hi.x), b = std::max(lo.x, hi.x);
        return next > a && next < b ? next : a + (b - a) / 2.0;
    }
    if (next <= 0.0) return from / 2.0;
    if (next >= upper) return std::isinf(upper) ? next : from + (upper - from) / 2.0;
    return next;
}

// The steps of searchFromEstimate: Ok with lo below and hi above the target within the accuracy,
// the function rising across them as its density says (a function whose computed values have
// lost their digits there, or jump, does not); or exact, with the root itself in lo. Otherwise
// NotBracketed (too many steps, an estimate outside the domain, a step the density cannot give),
// or the function's status where it failed. Steps stay inside the domain and inside the bracket
// found so far.
SearchStatus slopeSteps(
    double estimate, const Density &density, double xacc, Target &target, End &lo, End &hi, bool &exact) {
    bool below = false, above = false;
    double next = estimate, g = 0.0;
    for (int k = 0;; ++k) {
        if (!(next > 0.0 && next < target.upper())) return SearchStatus::NotBracketed;
        double f = 0.0;
        const SearchStatus s = target.at(next, f);
        if (s != SearchStatus::Ok) return s;
        const End e{next, f};
        if (e.f == 0.0) {
            lo = e;
            exact = true;
            return SearchStatus::Ok;
        }
        (e.f < 0.0 ? below : above) = true;
        (e.f < 0.0 ? lo : hi) = e;
        if (below && above && std::fabs(hi.x - lo.x) < accuracy(xacc, lo.x)) {
            const double secant = (hi.f - lo.f) / (hi.x - lo.x);
            const bool follows = secant > g / kSlopeAgreement && secant < g * kSlopeAgreement;
            return follows ? SearchStatus::Ok : SearchStatus::NotBracketed;
        }
        if (k == kMaxSlopeSteps) return SearchStatus::NotBracketed;
        next = halleyStep(e, density, g);
        if (std::isnan(next)) return SearchStatus::NotBracketed;
        const double acc = accuracy(xacc, next);
        if (std::fabs(next - e.x) < kShortStep * acc) next += std::copysign(kPastRoot * acc, next - e.x);
        next = keptInside(next, e.x, lo, hi, below && above, target.upper());
    }
}

SearchStatus closeBracket(End a, End b, double xacc, Target &target, double &root) {
    if (!oppositeSigns(a.f, b.f)) return SearchStatus::NotStraddled;
    End lo = a.f < 0.0 ? a : b;  // the classic rtb: the end below the target
    End hi = a.f < 0.0 ? b : a;
    for (int logHalvings = 0; logHalvings < kMaxLogHalvings && spansDecades(lo.x, hi.x); ++logHalvings) {
        End mid{std::sqrt(lo.x) * std::sqrt(hi.x), 0.0};
        const SearchStatus s = evaluate(mid, target);
        if (s != SearchStatus::Ok) return s;
        (mid.f <= 0.0 ? lo : hi) = mid;
        if (mid.f == 0.0) {
            root = lo.x;
            return SearchStatus::Ok;
        }
    }
    return interpolate(lo, hi, xacc, target, root);
}

}  // namespace

Target::Target(TargetFunction fn, double p1, double p2, double p3, double p, double upper, bool mirrored)
    : fn_(fn), p1_(p1), p2_(p2), p3_(p3), p_(p), upper_(upper), mirrored_(mirrored) {}

SearchStatus Target::at(double x, double &f) {
    ++evaluations_;
    double y = 0.0;
    if (recordsFailure([&] { return fn_(mirrored_ ? -x : x, p1_, p2_, p3_); }, y)) return SearchStatus::FunctionFailed;
    if (std::isnan(y)) return SearchStatus::NoValue;
    f = mirrored_ ? p_ - y : y - p_;
    return SearchStatus::Ok;
}

double Target::crossingTolerance() const { return kCrossingTolerance * std::min(std::fabs(p_), std::fabs(1.0 - p_)); }

// zbrac: the classic outward bracket search, at most kMaxWidenings widenings of the end nearer
// the root by kWidening times the bracket's width. It ends when the target changes sign between
// the ends. Departures, all for functions that increase on 0 < x < upper:
// - the end that moves is chosen by the signs (both below p: the upper end), which is the
//   classic choice of the smaller |f| wherever the function strictly increases, and still right
//   where it is flat at the resolution of a double (far below its mass, f1 = f2);
// - an end headed past 0 or the upper bound approaches it instead, so the function is never
//   called outside its domain;
// - after kLinearWidenings widenings the upper end widens in the log scale, so roots up to the
//   largest double are reached; an end that can no longer move ends the search at once;
// - the last widening is tested too, and a failure of the function ends the search.
SearchStatus zbrac(double &x1, double &x2, Target &target) {
    if (x1 == x2) return SearchStatus::BadRange;
    End e1{x1, 0.0}, e2{x2, 0.0};
    SearchStatus s = evaluate(e1, target);
    if (s == SearchStatus::Ok) s = evaluate(e2, target);
    if (s == SearchStatus::Ok) s = widenBracket(e1, e2, target);
    x1 = e1.x;
    x2 = e2.x;
    return s;
}

// rtbis: the classic bisection's contract, at most kMaxHalvings halvings, returning the end
// below the root. It stops when the bracket is narrower than the accuracy (xacc; relative to the
// root below 1, and never below kRelativeFloor of it) or holds no double between its ends, or the
// function is exactly p at a point it takes. Departures:
// - a bracket spanning more than kLogSpan is first halved at its geometric mean (at most
//   kMaxLogHalvings times), so brackets across many decades close within the halvings;
// - then, instead of plain halvings, Brent's method: inverse quadratic and secant steps where
//   they close the bracket faster, halvings where they would not (at most kMaxSteps steps in
//   all). A distribution function summed over millions of Poisson terms thus takes a handful of
//   evaluations near its root instead of some forty;
// - once the accuracy is met, the function must lie within kCrossingTolerance of p's smaller
//   tail at both ends; the steps go on until it does, and the end below the root where it does
//   is returned. A bracket that shrinks to neighbouring doubles first holds the root to one
//   double when the function goes on moving away from p at the next double outside it (steeper
//   than doubles can follow, as near 1), and a jump of the computed function, not the quantile,
//   when it stays flat or turns back there (BeyondPrecision: a tail lost to cancellation), as
//   are neighbours further apart than the accuracy (a root below the least double);
// - a failure of the function ends the search.
SearchStatus rtbis(double x1, double x2, double xacc, Target &target, double &root) {
    End a{x1, 0.0}, b{x2, 0.0};
    SearchStatus s = evaluate(a, target);
    if (s == SearchStatus::Ok) s = evaluate(b, target);
    if (s != SearchStatus::Ok) return s;
    return closeBracket(a, b, xacc, target, root);
}

// The ends zbrac evaluated are handed on, so the closing steps do not evaluate them again.
SearchStatus bracketAndBisect(double x1, double x2, double xacc, Target &target, double &root) {
    if (x1 == x2) return SearchStatus::BadRange;
    End a{x1, 0.0}, b{x2, 0.0};
    SearchStatus s = evaluate(a, target);
    if (s == SearchStatus::Ok) s = evaluate(b, target);
    if (s == SearchStatus::Ok) s = widenBracket(a, b, target);
    if (s != SearchStatus::Ok) return s;
    return closeBracket(a, b, xacc, target, root);
}

// searchFromEstimate, which has no classic counterpart: from an estimate of the root, Halley
// steps (Newton's step on fn − p over the density, corrected by the density's logarithmic slope)
// until two points lie on both sides of the root within the accuracy. A step that has come within
// kShortStep of the accuracy is carried kPastRoot of it beyond the root it predicts, so that the
// next point lands on the other side; from an estimate a few per cent off that takes three
// evaluations. Steps stay inside the domain (halfway to an edge) and inside the bracket found so
// far (its middle). The bracket is taken only where the function rises across it as its density
// says: a computed function that has lost its digits there, or jumps, is left to the classic
// search, as are estimates outside the domain, more than kMaxSlopeSteps steps and a failure of
// the function, which is not kept (the classic search meets it or not). The bracket taken is
// closed as rtbis closes one: at once where the function lies within the crossing tolerance at
// both ends, the end below the root being the root.
std::optional<SearchStatus> searchFromEstimate(
    double estimate, const Density &density, double xacc, Target &target, double &root) {
    const ErrorState before = errorState();
    End lo{0.0, 0.0}, hi{0.0, 0.0};
    bool exact = false;
    if (slopeSteps(estimate, density, xacc, target, lo, hi, exact) != SearchStatus::Ok) {
        errorState() = before;
        return std::nullopt;
    }
    if (exact) {
        root = lo.x;
        return SearchStatus::Ok;
    }
    return closeBracket(lo, hi, xacc, target, root);
}

double searchResult(SearchStatus status, double root, const SearchMessages &messages) {
    switch (status) {
    case SearchStatus::Ok: return root;
    case SearchStatus::FunctionFailed: return 1.0;
    // A bad range ended the widening too: the caller's message is the last one recorded.
    case SearchStatus::BadRange:
    case SearchStatus::NotBracketed:
    case SearchStatus::NoValue: return seterror(messages.notFound);
    case SearchStatus::NotStraddled: return seterror("RTBIS: Root must be bracketed for bisection");
    case SearchStatus::TooManyHalvings: return seterror("RTBIS: Too many bisections");
    case SearchStatus::BeyondPrecision: return seterror(messages.beyondPrecision);
    }
    return seterror(messages.notFound);
}

}  // namespace ormund
