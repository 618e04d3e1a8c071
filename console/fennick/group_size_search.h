// The linear search for the group size: n = 2, 3, ... until the type II error is at most beta.
#pragma once

#include <functional>

namespace fennick {

// The search gives up after this many units per group (df2 = a (n - 1) stays well inside an int).
inline constexpr int kMaxGroupSize = 10000;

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

struct SearchResult {
  bool reached;  // false: beta was not met up to kMaxGroupSize
  float n;       // the last n tried
  float typeII;  // its type II error
};

// onStep sees every step; poll is called after every third step (the key test).
SearchResult searchn(float a, float ncpUnit, float alpha, float beta,
                     const std::function<void(const SearchStep &)> &onStep,
                     const std::function<void()> &poll, FDistribution f = ormundF());

}  // namespace fennick
