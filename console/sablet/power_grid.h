// The grid of alternatives that keeps the observed margin proportions: association parameters w,
// their cross-product ratios and the column-1 proportions of the two rows, plus the observed point.
#pragma once

#include "console/sablet/fourfold.h"
#include "console/sablet/vectors.h"

namespace sablet {


void makegrid(const fourfold &t, fvec &w, fvec &cpr, fvec &p1, fvec &p2, int &nlambda);

}  // namespace sablet
