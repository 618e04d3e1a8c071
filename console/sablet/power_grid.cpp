#include "console/sablet/power_grid.h"

#include "console/sablet/sablet_io.h"

namespace sablet {

double crossratio(double w, double c, double d) {
    return w * (1.0 - c - d + c * d * w) / ((1.0 - c * w) * (1.0 - d * w));
}

// The proportions, the range, the walk and the ratios are formed in double and rounded as they are
// stored. With a margin proportion near 1 the range of w is about 1/n wide and 1 - c w is a small
// difference: in floats the walk loses its last points from n of some tens of thousands on, and
// the ratios near the ends of the range and at the observed point lose their digits.
void makegrid(const fourfold &t, fvec &w, fvec &cpr, fvec &p1, fvec &p2, int &nlambda) {
    const double n = t.n;
    const double c = t.r1 == 0.0f ? 0.5 / n : t.r1 / n;
    const double d = t.c1 == 0.0f ? 0.5 / n : t.c1 / n;
    const double e = c + d - 1.0 > 0.0 ? (c + d - 1.0) / (c * d) : 0.0;
    const double f = c > d ? 1.0 / c : 1.0 / d;
    const double h = (f - e) / 25.0;

    auto fill = [&](size_t i, double wi) {
        w[i] = static_cast<float>(wi);
        p1[i] = static_cast<float>(d * wi);
        p2[i] = static_cast<float>(d * (1.0 - c * wi) / (1.0 - c));
    };
    nlambda = 0;
    // The walk must neither go on for ever nor run past the vectors (the last entry stays free for
    // the observed point).
    for (double wi = e + h; wi < f - 0.05 * h && nlambda < kVectorCount;) {
        size_t i = static_cast<size_t>(nlambda);
        fill(i, wi);
        cpr[i] = static_cast<float>(crossratio(wi, c, d));
        ++nlambda;
        double next = wi + h;
        if (next == wi) break;
        wi = next;
    }

    const double p11 = t.n11 == 0.0f ? 0.5 / n : t.n11 / n;
    double wo = p11 / (c * d);
    if (wo <= e) wo = e + 0.05 * h;
    if (wo >= f) wo = f - 0.05 * h;
    size_t o = static_cast<size_t>(nlambda);
    fill(o, wo);
    if ((1.0 - c * wo) * (1.0 - d * wo) == 0.0) {
        say("can't compute the observed cpr: set to 1\n");
        cpr[o] = 1.0f;
    } else {
        cpr[o] = static_cast<float>(crossratio(wo, c, d));
    }
}

}  // namespace sablet
