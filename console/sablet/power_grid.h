// The grid of alternatives that keeps the observed margin proportions: association parameters w,
// their cross-product ratios and the column-1 proportions of the two rows, plus the observed point.
#pragma once

#include "console/sablet/fourfold.h"
#include "console/sablet/vectors.h"

namespace sablet {

// The cross-product ratio of the association parameter w for the margin proportions c (row 1) and
// d (column 1).
double crossratio(double w, double c, double d);

void makegrid(const fourfold &t, fvec &w, fvec &cpr, fvec &p1, fvec &p2, int &nlambda);

}  // namespace sablet
