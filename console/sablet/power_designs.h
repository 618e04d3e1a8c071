// Exact power of the test along the grid under the three sampling designs: independence trial (both
// margins fixed), comparative trial (row totals fixed) and double dichotomy (only n fixed).
#pragma once

#include "console/sablet/fourfold.h"
#include "console/sablet/vectors.h"

namespace sablet {

// The test, support and null probabilities that the two binomial designs rebuild for each margin.
struct WorkVectors {
    fvec test = allocvec(kVectorCount);
    fvec xs = allocvec(kVectorCount);
    fvec prob = allocvec(kVectorCount);
};

// ln of the sum over the support of C(r1, x) C(r2, c1 - x) psi^x; unrounded, as the power's
// intermediate.
double lnnormconst(const fourfold &t, const fvec &xs, int last, double psi);

// Each fills power[0..nlambda]: the independence trial for the grid's cross-product ratios
// cpr[0..nlambda] (makegrid's, formed in double), the binomial designs for its association
// parameters w[0..nlambda].
void powerindep(
    const fourfold &t, const fvec &xs, const fvec &test, int last, const fvec &cpr, int nlambda, fvec &power);
void powercomp(
    const fourfold &t, fourfold &work, const fvec &w, int nlambda, int tail, float alpha, WorkVectors &wv, fvec &power);
void powerdouble(
    const fourfold &t, fourfold &work, const fvec &w, int nlambda, int tail, float alpha, WorkVectors &wv, fvec &power);

}  // namespace sablet
