// The exact conditional test for a 2x2 table given its margins: support, null probabilities, the
// one-sided randomised tests and the two-sided UMPU test. A test holds, for each support point, the
// probability of rejecting when n11 is that point.
#pragma once

#include "console/sablet/fourfold.h"
#include "console/sablet/vectors.h"

namespace sablet {

// lo = max(0, c1 - r2), hi = min(c1, r1); true when they differ.
bool xsupport(float r1, float r2, float c1, float c2, float &lo, float &hi);

void lefttest(float alpha, int last, const fvec &prob, fvec &test);
void righttest(float alpha, int last, const fvec &prob, fvec &test);

// The UMPU test for the split a1 + a2 of alpha: j and k are the two randomised points. False (j and
// k unchanged, the one-sided values left in test) when a tail has no point strictly between 0 and 1
// or both tails end at the same point.
bool twosidedtest(
    const fourfold &t, float a1, float a2, int last, const fvec &prob, fvec &test, const fvec &xs, int &j, int &k);
bool outsideunit(float a, float b);
// Finds a split of alpha whose two randomised values lie in [0, 1].
void umpusplit(const fourfold &t, float alpha, int last, const fvec &prob, fvec &test, const fvec &xs);

// Fills xs and prob over the support of the table's margins and builds the test for tail 0 (left),
// 1 (right) or 2 (two-sided).
void maketest(const fourfold &t, fvec &test, fvec &xs, fvec &prob, int &last, int tail, float alpha);

// The test's value at the table's n11.
float observedtest(const fourfold &t, const fvec &xs, const fvec &test, int last);

// The p-value of the table's n11: left, right, or two-sided (points no more probable than n11,
// ties included).
float pvalue(const fourfold &t, int tail);

}  // namespace sablet
