#include "console/sablet/power_grid.h"

#include "console/sablet/sablet_io.h"

namespace sablet {

void makegrid(const fourfold &t, fvec &w, fvec &cpr, fvec &p1, fvec &p2, int &nlambda)
{
    float c = t.r1 == 0.0f ? 0.5f / t.n : t.r1 / t.n;
    float d = t.c1 == 0.0f ? 0.5f / t.n : t.c1 / t.n;
    float e = maxval(0.0f, (c + d - 1.0f) / (c * d));
    float f = minval(1.0f / c, 1.0f / d);
    float h = (f - e) / 25.0f;

    auto fill = [&](size_t i, float wi) {
        w[i] = wi;
        p1[i] = d * wi;
        p2[i] = d * (1.0f - c * wi) / (1.0f - c);
    };
    nlambda = 0;
    // With a margin proportion close to 1 (counts in the millions) h can fall below the float
    // spacing of w: the walk then stands still, and it must neither go on for ever nor run past
    // the vectors (the last entry stays free for the observed point).
    for (float wi = e + h; wi < f - 0.05f * h && nlambda < kVectorCount; ) {
        size_t i = static_cast<size_t>(nlambda);
        fill(i, wi);
        cpr[i] = wi * (1.0f - c - d + c * d * wi) / ((1.0f - c * wi) * (1.0f - d * wi));
        ++nlambda;
        float next = wi + h;
        if (next == wi)
            break;
        wi = next;
    }

    float p11 = t.n11 == 0.0f ? 0.5f / t.n : t.n11 / t.n;
    float wo = p11 / (c * d);
    if (wo <= e)
        wo = e + 0.05f * h;
    if (wo >= f)
        wo = f - 0.05f * h;
    size_t o = static_cast<size_t>(nlambda);
    fill(o, wo);
    float den = (1.0f - c * wo) * (1.0f - d * wo);
    if (den == 0.0f) {
        say("can't compute the observed cpr: set to 1\n");
        cpr[o] = 1.0f;
    } else {
        cpr[o] = wo * (1.0f - c - d + c * d * wo) / den;
    }
}

}  // namespace sablet
