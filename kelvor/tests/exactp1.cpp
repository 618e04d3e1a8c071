/*
 * Runs one exact binomial test wholly inside the constructor: the rules are counted first, and the
 * computation starts only when none failed. A single pumped binomial tied to the dialog serves the
 * p-value, its critical region, the confidence limits and the UMPU test, so one stop covers them
 * all. Size and decision are taken under p0, power from the same binomial under p1.
 */
#include "kelvor/tests/exactp1.h"

#include "kelvor/fields/rules.h"
#include "kelvor/tests/exact_limits.h"
#include "kelvor/tests/exact_pvalues.h"
#include "kelvor/tests/null_distribution.h"
#include "kelvor/tests/pumped_binomial.h"
#include "kelvor/tests/umpu.h"

namespace kelvor {
namespace {

bool InsideUnit(double v) { return 0.0 < v && v < 1.0; }

}  // namespace

exactp1::exactp1(
    double x, double n, double p0, double p1, std::int16_t sides, double alpha, double confcoef, Fields &dialog)
    : x(x), n(n), p0(p0), p1(p1), alpha(alpha), confcoef(confcoef), sides(sides), PVALrcv(n), PVALalpha(alpha),
      PVALpower(alpha), rcv(n), UMPUalpha(alpha), UMPUpower(alpha) {
    // Runs before the rules are checked, so a sample of 0 leaves phat at 0 instead of dividing by
    // it.
    if (n >= 1.0) phat = x / n;
    validate();
    if (nerrors == 0) compute(dialog);
}

// Each condition is written as a negated pass, so a NaN fails its rule too.
void exactp1::validate() {
    nerrors = 0;
    nerrors += !(x >= 0.0 && x <= n && IsWhole(x));
    nerrors += !(n >= 1.0 && n <= kMaxTrials && IsWhole(n));
    nerrors += !InsideUnit(p0);
    nerrors += !InsideUnit(p1);
    nerrors += !InsideUnit(alpha);
    nerrors += !InsideUnit(confcoef);
    nerrors += !(sides >= kLeftTail && sides <= kTwoSided);
}

void exactp1::compute(Fields &dialog) {
    PumpedBinomial binomial(n, dialog);
    const NullDistribution null(binomial, p0);
    const bool left = sides != kRightTail, right = sides != kLeftTail;

    pval = pvalue(null, x, sides);

    const PValueTest test = pvaltest(null, alpha, sides);
    PVALlcv = test.lcv;
    PVALrcv = test.rcv;
    PVALalpha = test.size;
    // Only the tested sides may enter: a left-tailed test keeps PVALrcv at n, and adding its right
    // tail would count n as rejected.
    PVALpower = (left ? binomial.lefttail(PVALlcv, p1) : 0.0) + (right ? binomial.righttail(PVALrcv, p1) : 0.0);

    const ConfidenceLimits limits = conflimits(binomial, x, confcoef, sides);
    lci = limits.lci;
    uci = limits.uci;

    if (sides == kTwoSided) {
        const UmpuTest umpu = umputwosided(null, alpha);
        lcv = umpu.lcv;
        testa1 = umpu.testa1;
        rcv = umpu.rcv;
        testa2 = umpu.testa2;
    } else if (sides == kLeftTail) {
        const NullDistribution::Part part = null.LeftPart(alpha);
        lcv = part.c;
        testa1 = part.gamma;
    } else {
        const NullDistribution::Part part = null.RightPart(alpha);
        rcv = part.c;
        testa2 = part.gamma;
    }
    // With lcv 2 and testa1 0.89, a left-tailed x of 1 gives 1, x of 2 gives 0.89, and x of 3
    // keeps the preset 0.
    if (left && x < lcv) umputest = 1.0;
    if (right && x > rcv) umputest = 1.0;
    if (left && x == lcv) umputest = testa1;
    if (right && x == rcv) umputest = testa2;
    // Leaves out the randomised shares on lcv and rcv, which the power below includes, weighted by
    // testa1 and testa2.
    UMPUalpha = static_cast<double>((left ? null.MassBelow(lcv) : 0.0L) + (right ? null.MassAbove(rcv) : 0.0L));
    UMPUpower = 0.0;
    if (left) UMPUpower += binomial.lefttail(lcv - 1.0, p1) + testa1 * binomial.binpdf(lcv, p1);
    if (right) UMPUpower += testa2 * binomial.binpdf(rcv, p1) + binomial.righttail(rcv + 1.0, p1);

    stopped = binomial.Stopped();
}

}  // namespace kelvor
