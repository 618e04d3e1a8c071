#pragma once
// The binomial probabilities of one run of the exact test for a proportion. Each is one term of
// the run: counted on the program's counter of binomial terms, and every 100th lets the waiting
// messages through. Once the run's dialog is closed (the pump says stop), every term is 0 and the
// run is stopped.
//
// The tails sum the terms from the point given outward and stop where the rest cannot change the
// sum: past the mode the terms fall at least geometrically, so the rest is below the last term
// times r/(1 - r), r the ratio of the next term to the last. A tail on the far side of the mode is
// one less the other tail, so no sum runs through the bulk of a large sample.
#include "kelvor/fields/fields.h"

namespace kelvor {

class PumpedBinomial {
public:
    PumpedBinomial(double n, Fields &fields) : n_(n), fields_(fields) {}

    double Trials() const { return n_; }
    bool Stopped() const { return stopped_; }

    // P(X = i) for X binomial with n trials and success probability p: 0 for i outside 0..n.
    // p is kept off 0 and 1, which the logarithms cannot take.
    double binpdf(double i, double p);
    // P(X <= x) and P(X >= x), within [0, 1].
    double lefttail(double x, double p);
    double righttail(double x, double p);

    // The most probable count: floor((n + 1) p), at most n. Terms rise up to it and fall after it.
    double Mode(double p) const;

private:
    // The terms from `first` on in steps of `direction` (+1 or -1), away from the mode.
    long double SumAway(double first, int direction, double p);

    double n_;
    Fields &fields_;
    bool stopped_ = false;
};

}  // namespace kelvor
