#pragma once
// The randomised uniformly most powerful unbiased test of p = p0 against p != p0: it rejects the
// counts below lcv and above rcv, and lcv and rcv themselves with probabilities testa1 and testa2,
// such that its size is alpha and it is unbiased, E[X phi] = alpha n p0. When both critical
// values fall on one count, all of that count's probability is in testa2 (testa1 is 0).
#include "kelvor/tests/null_distribution.h"

namespace kelvor {

struct UmpuTest {
    double lcv;
    double testa1;
    double rcv;
    double testa2;
};

// Both probabilities within [0, 1].
bool gammaok(double g1, double g2);

struct Gammas {
    double g1;
    double g2;
};
// The probabilities at the critical values c1 < c2 that meet both conditions: with S and M the mass
// and E[X; X] of the counts rejected outright, g1 b1 + g2 b2 = alpha − S and
// c1 g1 b1 + c2 g2 b2 = alpha n p0 − M, b1 and b2 the probabilities of c1 and c2.
Gammas umpusolve(const NullDistribution &null, double alpha, double c1, double c2);

// The two-sided test. A left part of size s and a right part of size alpha − s, each filled from
// its end of the distribution, make a test of size alpha; its E[X phi] falls as s grows (the
// left part gains counts nearer the centre, the right part loses its outermost ones), from at
// least alpha n p0 at s = 0 to at most that at s = alpha. The split where it equals alpha n p0 is
// found by bisection to the last digit; its critical pair is then solved exactly by umpusolve.
UmpuTest umputwosided(const NullDistribution &null, double alpha);

}  // namespace kelvor
