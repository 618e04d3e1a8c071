#pragma once
// Internal to ormund: the bracket search and its closing that the quantiles share, with a status
// for every step, so that a search ends at the first failure of its distribution function.

#include <cmath>
#include <optional>

#include "internal.h"

namespace ormund {

// A distribution function of x with three parameters (ncf, ncbeta, ncgamma, ...).
using TargetFunction = double (*)(double x, double p1, double p2, double p3);

// How a search, or one step of it, ended.
enum class SearchStatus {
    Ok,               // the step did what it was asked: evaluated, bracketed, or closed on the root
    NotBracketed,     // the widenings found no sign change
    BadRange,         // the two start ends are equal
    NotStraddled,     // the ends handed to the bisection lie on one side of the target
    TooManyHalvings,  // the halvings did not reach the accuracy
    FunctionFailed,   // the distribution function recorded a failure; its message stands
    NoValue,          // the distribution function gave no number and recorded nothing
    BeyondPrecision,  // the computed function jumps across the target: no double is the root
};

// Calls f() into result and says whether this call recorded a failure. A failure stays recorded
// with its message; without one the error state is left as it was before the call, so a failure
// recorded earlier by the caller is kept too.
template <typename F>
bool recordsFailure(F &&f, double &result) {
    ErrorState &state = errorState();
    const double before = state.errflag;
    state.errflag = 0.0;
    result = f();
    if (state.errflag == 1.0) return true;
    state.errflag = before;
    return false;
}

// An increasing distribution function with its parameters, less the probability p, on the
// domain 0 < x < upper. Mirrored, it is p − fn(−x): the lower half-line seen as an upper one.
class Target {
public:
    Target(
        TargetFunction fn, double p1, double p2, double p3, double p, double upper = INFINITY, bool mirrored = false);
    static Target mirrored(TargetFunction fn, double p1, double p2, double p3, double p) {
        return Target(fn, p1, p2, p3, p, INFINITY, true);
    }

    // f = fn(x) − p (increasing in x); Ok, FunctionFailed or NoValue.
    SearchStatus at(double x, double &f);
    double upper() const { return upper_; }
    // How far from p the function may be on both sides of a root that is taken as found.
    double crossingTolerance() const;
    int evaluations() const { return evaluations_; }

private:
    TargetFunction fn_;
    double p1_, p2_, p3_, p_, upper_;
    bool mirrored_;
    int evaluations_ = 0;
};

// Widens [x1, x2] in place until the target changes sign between them; Ok when it does.
SearchStatus zbrac(double &x1, double &x2, Target &target);

// Closes [x1, x2] down to the root of the target (halvings and interpolation steps); root is the
// end below it.
SearchStatus rtbis(double x1, double x2, double xacc, Target &target, double &root);

// zbrac from [x1, x2], then rtbis on the bracket it found.
SearchStatus bracketAndBisect(double x1, double x2, double xacc, Target &target, double &root);

// The slope of a target inside its domain: the density of its distribution at x and the
// derivative of the density's logarithm there. (A function and its object rather than a virtual
// call: the library needs no C++ run time.)
struct Density {
    void (*at)(const void *distribution, double x, double &density, double &logSlope);
    const void *distribution;
};

// The Density of an object with at(x, density, logSlope), which must outlive it.
template <typename D>
Density densityOf(const D &distribution) {
    return {[](const void *d, double x, double &density, double &logSlope) {
                static_cast<const D *>(d)->at(x, density, logSlope);
            },
            &distribution};
}

// From an estimate of the root: Halley steps on the target with its density until two points
// straddle the root, then rtbis's closing from them. Empty where the steps find no point beyond
// the root (a step out of the domain, a failure of the function, which is then not kept, or
// too many steps): the caller's classic search answers then.
std::optional<SearchStatus> searchFromEstimate(
    double estimate, const Density &density, double xacc, Target &target, double &root);

// The texts a quantile function records a failed search under, in its own name.
struct SearchMessages {
    const char *notFound;         // no sign change found
    const char *beyondPrecision;  // the computed function jumps across p
};

// What a quantile function returns after its search: the root, or 1.0 with the failure recorded
// (nothing more after FunctionFailed, whose message stands).
double searchResult(SearchStatus status, double root, const SearchMessages &messages);

}  // namespace ormund
