#include "stats/hypergeometric.h"

#include "stats/lnchoose.h"

#include <cmath>

namespace stats {
namespace {

// x of `marked` and drawn − x of `others` in a draw of `drawn` from `total` = marked + others.
double drawProbability(double x, double drawn, double marked, double others, double total) {
    const double rest = drawn - x;
    if (!(x >= 0.0 && x <= marked && rest >= 0.0 && rest <= others)) return 0.0;
    return std::exp(lnchoose(marked, x) + lnchoose(others, rest) - lnchoose(total, drawn));
}

}  // namespace

double hyperprob(double x, double n, double K, double M) { return drawProbability(x, n, K, M - K, M); }

double hyperprob(double x, double r1, double r2, double c1, double c2) {
    return drawProbability(x, c1, r1, r2, c1 + c2);
}

}  // namespace stats
