/*
 * Subtracts two log-gammas from a third: a 4, b 2 gives ln 6.
 */
#include "stats/lnchoose.h"

#include "ormund.h"

namespace stats {

double lnchoose(double a, double b) { return gammln(a + 1.0) - gammln(b + 1.0) - gammln(a - b + 1.0); }

}  // namespace stats
