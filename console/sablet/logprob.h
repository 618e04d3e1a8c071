// Single-precision log-gamma, log-binomial coefficient and the probabilities built on them. The
// log-binomials are formed from double log-gammas (see hypergeometric.h) and counted here.
#pragma once

namespace sablet {

float lngamma(float x);
// ln of n over k; counts its calls: every 35th lets the console run, every 25000th flips the ticker.
float lncomb(float n, float k);
// The same counted evaluation, unrounded, for the routines that form their sums in double.
double lncombwide(double n, double k);
// x successes in n trials with success probability p (0^0 = 1 at p = 0 and p = 1).
float binprob(float n, float x, float p);
// n11 = x given the margins (three counted log-binomial evaluations), and unrounded.
float hypgeom(float x, float r1, float r2, float c1, float c2);
double hypgeomwide(float x, float r1, float r2, float c1, float c2);
// ln(e^a + e^b), and unrounded.
float lnaddexp(float a, float b);
double lnaddexpwide(double a, double b);

// The program-wide counters of lncomb (16-bit, as the program keeps them).
struct LncombCounters {
    short calls = 0;
    short ticker = 1;
};
LncombCounters &lncombcounters();

}  // namespace sablet
