#pragma once
// The binomial distribution under the hypothesis p0, over the counts whose probability is not 0 in
// double (below about 1e-323 a term is 0, as exp gives it), with the masses and first moments
// summed from each end. The tests read their tails, critical values and p-values from it: each
// term is computed once. Beyond its counts the distribution holds no mass.
#include "kelvor/tests/pumped_binomial.h"

#include <vector>

namespace kelvor {

class NullDistribution {
public:
    NullDistribution(PumpedBinomial &binomial, double p0);

    double Trials() const { return n_; }
    double Hypothesis() const { return p0_; }
    double Mode() const { return mode_; }

    // P(X = i); P(X <= k) and P(X >= k), within [0, 1].
    double Probability(double i) const;
    double Below(double k) const;
    double Above(double k) const;

    // One tail of a randomised test: every count beyond c rejected, c itself with probability
    // gamma in [0, 1]; and the tail's share of E[X phi].
    struct Part {
        double c;
        double gamma;
        long double moment;
    };
    // The left part of size s: c is the smallest count with P(X <= c) > s (lowercritical). The
    // right part of size s: c is the largest with P(X >= c) > s (uppercritical).
    Part LeftPart(long double s) const;
    Part RightPart(long double s) const;
    // The mass and E[X; X in the counts] of the counts below c, and above c.
    long double MassBelow(double c) const;
    long double MassAbove(double c) const;
    long double MomentBelow(double c) const;
    long double MomentAbove(double c) const;

    // The two-sided p-value of a count of probability b: the mass of the counts no more probable
    // than b, ties counted by the tie rule.
    double NoMoreProbable(double b) const;

private:
    std::size_t Index(double i) const { return static_cast<std::size_t>(i - first_); }

    double n_;
    double p0_;
    double mode_;
    double first_ = 0.0;  // the first and last count of the table
    double last_ = 0.0;
    std::vector<double> terms_;
    // From the left end up to and including each count, and from each count to the right end.
    std::vector<long double> fromLeft_, fromRight_, momentFromLeft_, momentFromRight_;
};

}  // namespace kelvor
