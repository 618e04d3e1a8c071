#pragma once
// The exact conditional test of a 2x2 table given both its margins: the probabilities of the
// tables with n11 at most, at least, and no more probable than the one observed, under the
// hypergeometric distribution of n11.
namespace kelvor {

// The three p-values of the table n11, n12 / n21, n22 (whole counts, none negative), each a sum
// of the probabilities of the tables with the same margins: n11 at most the observed (left), at
// least the observed (right), and no more probable than the observed (two), where two tables of
// the same probability up to a relative 1e-7 are a tie and both count. The sums are not capped at
// 1 and not rounded.
//
// Sums outward from the mode of n11, each term from its neighbour by the ratio of neighbouring
// hypergeometric terms, the first one from hyperprob, and leaves out the terms below 1e-17 of
// the sum so far: the work grows like the standard deviation of n11, about sqrt(N)/4 at most, not
// like its range (some 3e5 terms at the dialog's largest tables, whose counts stay far below the
// 2^53 where a step of 1 would stand still). Each sum is divided by the sum of all terms taken, which
// takes out the error of the log-gammas in the first term (some 1e-5 at the largest tables). An
// observed table beyond the terms taken is less probable than any of them: the tail it lies in,
// and every table no more probable than it, count as 0.
void fisherexact(double n11, double n12, double n21, double n22, double &left, double &right, double &two);

}  // namespace kelvor
