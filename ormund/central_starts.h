#pragma once
// Internal to ormund: the central gamma, beta and F distributions as their quantile searches
// start from them (searchFromEstimate in root_search.h): a cheap estimate of the quantile, for
// the shapes users type mostly within a few per cent and at worst some tens of per cent off, and
// the density with its logarithmic slope.

#include "root_search.h"

namespace ormund {

// A point of the unit interval and its complement, given apart so that either may be tiny.
struct UnitPoint {
    double x, y;
};

// The gamma distribution with its shape and scale (both > 0); densityOf(it) is its Density.
class CentralGamma {
public:
    CentralGamma(double shape, double scale);
    void at(double x, double &density, double &logSlope) const;
    // For 0 < p < 1.
    double quantileEstimate(double p) const;

private:
    double shape_, scale_, logGammaShape_;
};

// The beta distribution with shapes a and b (both > 0), on 0 < x < 1.
class CentralBeta {
public:
    CentralBeta(double a, double b);
    void at(double x, double &density, double &logSlope) const;
    // For 0 < p < 1.
    UnitPoint quantileEstimate(double p) const;
    double logBeta() const { return logBeta_; }

private:
    double a_, b_, logBeta_;
};

// The F distribution with df1 and df2 degrees of freedom (both > 0).
class CentralF {
public:
    CentralF(double df1, double df2);
    void at(double f, double &density, double &logSlope) const;
    // For 0 < p < 1.
    double quantileEstimate(double p) const;

private:
    CentralBeta beta_;
    double df1_, df2_, a_, b_, logScale_;
};

}  // namespace ormund
