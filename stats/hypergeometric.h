#pragma once
// The hypergeometric probability, in the two ways its callers count: a sample drawn from a
// population with defectives, and cell (1,1) of a 2x2 table given its margins. Both are one
// function: the table's first row total plays the defectives, its first column total the sample.
namespace stats {

// P(X = x) for x defectives in a sample of n drawn without replacement from M items of which K
// are defective: exp(lnchoose(K, x) + lnchoose(M − K, n − x) − lnchoose(M, n)). A count outside
// what the sample can hold (x > K, n − x > M − K, x < 0 or x > n) is an impossible event: 0,
// without a log-gamma of a non-positive number.
double hyperprob(double x, double n, double K, double M);

// P(n11 = x) in a 2x2 table with row totals r1, r2 and column totals c1, c2:
// exp(lnchoose(r1, x) + lnchoose(r2, c1 − x) − lnchoose(c1 + c2, c1)), the same rule for counts
// outside the table's support.
double hyperprob(double x, double r1, double r2, double c1, double c2);

}  // namespace stats
