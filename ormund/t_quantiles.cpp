// Quantiles of the central t (through the F quantile) and of the non-central t (stepping search).
#include <cmath>
#include <optional>

#include "internal.h"
#include "ormund.h"
#include "quantile_starts.h"
#include "root_search.h"

using ormund::SearchMessages;
using ormund::SearchStatus;
using ormund::seterror;
using ormund::Target;

namespace {

// Below this tail probability min(p, 1 − p) the central quantile is searched on probt itself:
// through the F quantile the tail would enter as 1 − |2p − 1|, which keeps only about
// 1e-16/(2p) of its digits, and not even a digit from p < 2.8e-17 on (2p − 1 rounds to −1).
constexpr double kTailSearchBelow = 1e-10;
// From F = t² = df·2^52 on, the beta argument f/(f + df) keeps at most two bits of 1 − x before
// it rounds to 1. The F distribution function forms 1 − x apart, but there the tail is searched
// on probt all the same: it takes the tail itself, not what 1 − |2p − 1| keeps of it.
constexpr double kFArgumentLimit = 4503599627370496.0;  // 2^52
// For df >= 1 the tail beyond that point is at most 4.7e-9 (df = 1), so larger tails need no probe.
constexpr double kFArgumentLimitTailBound = 1e-8;
// The tail search's start bracket in |t| (probt(−1, df) lies above the tail for every df) and
// its accuracy, that of the F quantile's square root.
constexpr double kTailLowStart = 1.0;
constexpr double kTailHighStart = 10.0;
constexpr double kTailAccuracy = 5e-6;
constexpr SearchMessages kTailMessages = {"PROBTI: quantile not found", "PROBTI: quantile beyond precision"};

// The stepping search of ncti.
constexpr int kMaxEvaluations = 100;
constexpr double kStepShrink = 64.0;
constexpr double kStepAccuracy = 1e-6;
// The bisection that takes over when the stepping search runs out of evaluations: the start
// bracket in |t| on the root's side of 0, from near 0 to past the non-centrality.
constexpr double kFallbackLowStart = 1e-6;
constexpr double kFallbackHighMargin = 1.0;
constexpr SearchMessages kNctiMessages = {"NCTI: quantile not found", "NCTI: quantile beyond precision"};
// From here on nct sums around the peak of its weights, each evaluation thousands to millions of
// terms, and Φ(−|delta|) lies below every double, so the root lies on delta's side of 0: the
// stepping search, which would take dozens of evaluations far from the mass, gives way to the
// bracketing search from the quotient approximation of T (quantile_starts.h).
constexpr double kPeakSearchFrom = 40.0;

double probtTarget(double t, double df, double, double) { return probt(t, df); }
double nctTarget(double t, double df, double delta, double) { return nct(t, df, delta); }

// The |t| of the t below 0 with probt(t, df) = tail: probt on the lower half-line, searched in |t|.
SearchStatus lowerTailQuantile(double tail, double df, double &u) {
    Target target = Target::mirrored(probtTarget, df, 0.0, 0.0, tail);
    return ormund::bracketAndBisect(kTailLowStart, kTailHighStart, kTailAccuracy, target, u);
}

// The search in |t| on the side of 0 the root lies on (above it when `above`), to the stepping's
// accuracy, from [kFallbackLowStart, |delta| + kFallbackHighMargin] or from `start`.
double searchNct(double p, double df, double delta, bool above, std::optional<ormund::StartBracket> start = {}) {
    Target target = above ? Target(nctTarget, df, delta, 0.0, p) : Target::mirrored(nctTarget, df, delta, 0.0, p);
    double u = 0.0;
    const double x1 = start ? start->low : kFallbackLowStart;
    const double x2 = start ? start->high : std::fabs(delta) + kFallbackHighMargin;
    const SearchStatus s = ormund::bracketAndBisect(x1, x2, kStepAccuracy, target, u);
    if (s != SearchStatus::Ok) return ormund::searchResult(s, u, kNctiMessages);
    return above ? u : -u;
}

// The bisection on nct: the sign of nct(0) − p = Φ(−delta) − p tells the side of 0 the root lies
// on; there it is bracketed and closed in |t| (root_search.cpp).
double bisectNct(double p, double df, double delta) {
    Target probe(nctTarget, df, delta, 0.0, p);
    double f0 = 0.0;
    SearchStatus s = probe.at(0.0, f0);
    if (s != SearchStatus::Ok) return ormund::searchResult(s, 0.0, kNctiMessages);
    if (f0 == 0.0) return 0.0;
    return searchNct(p, df, delta, f0 < 0.0);
}

// For |delta| from kPeakSearchFrom: T above 0 for delta > 0, and for delta < 0 its mirror, −T
// with non-centrality −delta, at 1 − p (given apart, as p may be a tiny tail).
double peakQuantile(double p, double df, double delta) {
    const bool above = delta > 0.0;
    const double d = std::fabs(delta);
    return searchNct(p,
                     df,
                     delta,
                     above,
                     above ? ormund::tQuantileStart(p, 1.0 - p, df, d) : ormund::tQuantileStart(1.0 - p, p, df, d));
}

// Whether the tail lies beyond the t whose square is the F quantile's last resolvable point.
// A probe only: when probt fails there the error state is put back and the choice left to the
// F quantile, which meets the same failure and reports it.
bool beyondFArgumentLimit(double tail, double df) {
    if (df >= 1.0 && tail > kFArgumentLimitTailBound) return false;
    const double limit = df * kFArgumentLimit;
    if (!std::isfinite(limit)) return false;
    ormund::ErrorState &state = ormund::errorState();
    const ormund::ErrorState before = state;
    double limitTail = 0.0;
    if (ormund::recordsFailure([&] { return probt(-std::sqrt(limit), df); }, limitTail)) {
        state = before;
        return false;
    }
    return tail <= limitTail;
}

bool sameSign(double f1, double f2) { return (f1 < 0.0 && f2 < 0.0) || (f1 > 0.0 && f2 > 0.0); }

}  // namespace

// The central quantile from the F quantile with one numerator degree of freedom:
// P(|T| <= t) = 2p − 1 and T squared is F(1, df); the F quantile is found to 1e-5, relative
// below 1. In the far tails, where that route keeps no digits (below kTailSearchBelow, or beyond
// t² = df·2^52), it is found on probt directly by bracketing and bisection in |t|, in the log
// scale across decades, to kTailAccuracy; that search fails, rather than answer, where the
// computed probt cannot resolve the tail. With infinitely many degrees of freedom it is the
// normal quantile in double precision (to about 1e-12).
double probti(double p, double df) {
    if (!(df > 0.0)) return seterror("PROBTI: negative degrees of freedom");
    if (!(p >= 0.0 && p <= 1.0)) return seterror("PROBTI: invalid probability p");
    const double q = 2.0 * p - 1.0;
    if (q == 0.0) return 0.0;
    // 1 − p is exact for p above one half; the distribution is symmetric about 0.
    const double tail = p < 0.5 ? p : 1.0 - p;
    // (p = 0 and p = 1 are refused below as for every df.)
    if (std::isinf(df) && tail > 0.0) return ormund::normalQuantile(p);
    if (tail > 0.0 && (tail < kTailSearchBelow || beyondFArgumentLimit(tail, df))) {
        double u = 0.0;
        const SearchStatus s = lowerTailQuantile(tail, df, u);
        if (s != SearchStatus::Ok) return ormund::searchResult(s, u, kTailMessages);
        return p < 0.5 ? -u : u;
    }
    const double f = probfi(std::fabs(q), 1.0, df);
    return q < 0.0 ? -std::sqrt(f) : std::sqrt(f);
}

// The non-central quantile by its stepping search: from probti(p, df) + delta, steps of
// |delta|/df downhill until nct − p changes sign, then a false-position step back and the step
// divided by 64; it stops when the false-position step is at most kStepAccuracy, or nct is p.
// Departures:
// - an evaluation of nct (or of probti for the start) that records a failure ends the search
//   at once with its message;
// - when the stepping search runs out of its kMaxEvaluations evaluations before its stopping
//   rule (a start far from the root, a step too small to reach it) it no longer returns the
//   point it reached: the root is bracketed on nct and closed by bisection, which records its
//   failure when it cannot find the root either;
// - from |delta| = kPeakSearchFrom on, where every nct sums thousands to millions of terms, the
//   root is bracketed that way from the start, about the quotient approximation of T, to the
//   same accuracy (ncti(0.5, 5, 1e5) took 0.14 s, ncti(1 − 1e-7, 1, 1e5) 2 s);
// - a point where nct is exactly p is returned itself, not the step beyond it, and the signs
//   are compared without forming f1·f2, which underflows for tiny p;
// - with delta = 0 the step is 0 and the search can only return its start: it does so at once;
// - so it does with infinitely many degrees of freedom, where T is normal about delta and the
//   start is the quantile itself.
double ncti(double p, double df, double delta) {
    if (!(df > 0.0)) return seterror("NCTI: negative degrees of freedom");
    if (!(p >= 0.0 && p <= 1.0)) return seterror("NCTI: invalid probability p");
    double start = 0.0;
    if (ormund::recordsFailure([&] { return probti(p, df); }, start)) return 1.0;
    double x = start + delta;
    if (delta == 0.0) return x;
    if (std::isinf(df) && std::isfinite(delta)) return x;
    if (std::fabs(delta) >= kPeakSearchFrom) return peakQuantile(p, df, delta);
    Target target(nctTarget, df, delta, 0.0, p);
    double h = std::fabs(delta) / df;
    int k = 0;
    for (;;) {
        double f1 = 0.0, f2 = 0.0;
        SearchStatus s = target.at(x, f1);
        if (s != SearchStatus::Ok) return ormund::searchResult(s, x, kNctiMessages);
        ++k;
        if (f1 == 0.0) return x;
        // Step by h downhill until the sign changes.
        for (;;) {
            x = f1 >= 0.0 ? x - h : x + h;
            s = target.at(x, f2);
            if (s != SearchStatus::Ok) return ormund::searchResult(s, x, kNctiMessages);
            if (f2 == 0.0) return x;
            if (k > kMaxEvaluations) return bisectNct(p, df, delta);
            if (!sameSign(f1, f2)) break;
            f1 = f2;
            ++k;
        }
        // False position back toward the previous point; f2 is not 0 here.
        const double step = h / std::fabs(1.0 - f1 / f2);
        x = f1 >= 0.0 ? x + step : x - step;
        h /= kStepShrink;
        if (step <= kStepAccuracy) return x;
        if (k > kMaxEvaluations) return bisectNct(p, df, delta);
    }
}
