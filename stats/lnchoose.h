#pragma once
// The logarithm of a binomial coefficient by log-gammas, as every discrete probability here is
// built from it.
namespace stats {

// ln of (a over b): gammln(a + 1) − gammln(b + 1) − gammln(a − b + 1), for 0 <= b <= a.
// Accuracy: each log-gamma is good to about 2e-10, and its rounding grows like 1e-16·a·ln a, so
// for a of 1e8 the result is good to about 1e-6; past that the three large terms cancel to
// fewer digits than a probability shows.
double lnchoose(double a, double b);

}  // namespace stats
