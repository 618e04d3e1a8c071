// The 60 x 21 character plot of the power curve, with its axis labels.
#pragma once

#include "console/sablet/vectors.h"

#include <string>

namespace sablet {

// The printed text of the plot of y against x over the first n points; empty when all x are equal.
std::string plotcurve(int n, const fvec &x, const fvec &y);

}  // namespace sablet
