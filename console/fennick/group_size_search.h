// The linear search for the group size: n = 2, 3, ... until the type II error is at most beta.
// Every step is printed, so the search stays linear; a step costs some microseconds.
#pragma once

#include <functional>

namespace fennick {

// The search gives up after this many units per group: far above what real designs need (3 groups
// with means 0, 0.01, 0.02 and mse 1 need 48175), while a search that can't end still gives up in
// about a second; df2 = a (n - 1) stays well inside an int.
inline constexpr int kMaxGroupSize = 100000;

// The non-central F quantile and distribution function the search uses (ormund's by default).
struct FDistribution {
    double (*quantile)(double p, double df1, double df2, double nc);
    double (*cdf)(double f, double df1, double df2, double nc);
};
FDistribution ormundF();

// One step of the search, as it is printed.
struct SearchStep {
    float n;
    float df2;
    float typeII;
    float phi;
    float power;
};

// How a search ended.
enum class SearchEnd {
    Reached,   // the type II error came to beta or below
    NoEffect,  // ncp per unit 0: the type II error is 1 - alpha at every n, and that is above beta
    Bound,     // beta was not met up to kMaxGroupSize
};

struct SearchResult {
    SearchEnd end;
    float n;       // the last n tried (1 when no step was taken)
    float typeII;  // its type II error
};

// onStep sees every step; poll is called after every third step (the key test). Without an effect
// the search takes no step when beta is below 1 - alpha, and ends after its first when that misses.
SearchResult searchn(float a,
                     float ncpUnit,
                     float alpha,
                     float beta,
                     const std::function<void(const SearchStep &)> &onStep,
                     const std::function<void()> &poll,
                     FDistribution f = ormundF());

}  // namespace fennick
