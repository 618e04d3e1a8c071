/*
 * Turns the answers into group means and reduces them to an ncp per unit. groupcount gives the
 * length of the span, spacedmeans or contrastmeans fills it, and ncpperunit works on its
 * deviation. Divisions by zero aren't stopped on the way, so ncpfault has to judge a, mse and ncp
 * before a search starts.
 */
#include "group_means.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fennick {

void zerovec(std::span<float> values) { std::fill(values.begin(), values.end(), 0.0f); }

float vecmean(std::span<const float> values) {
    float sum = 0.0f;
    for (float v : values) sum += v;
    // An empty span would give 0 / 0, a NaN; vecstdev returns before calling this for one.
    return sum / static_cast<float>(values.size());
}

float vecstdev(std::span<const float> values) {
    if (values.size() <= 1) return 0.0f;
    const float mean = vecmean(values);
    float squares = 0.0f;
    for (float v : values) {
        const float d = v - mean;
        squares += d * d;
    }
    return std::sqrt(squares / static_cast<float>(values.size() - 1));
}

int groupcount(float a) {
    // The negated test sends a NaN to 0 too. Both limits come before the cast, because converting
    // a NaN or 1e30 to int is undefined.
    if (!(a >= 1.0f)) return 0;
    if (a >= static_cast<float>(kVectorSize)) return kVectorSize;
    return static_cast<int>(a);
}

void spacedmeans(Spacing method, float del, float sd, float xbar, float a, std::span<float> means) {
    if (means.empty()) return;
    // Divides by a - 1 even when a has a fraction: a = 3.5 with del * sd = 2 steps by 0.8, so
    // three means span 1.6.
    const float step = del * sd / (a - 1.0f);
    switch (method) {
    case Spacing::Increase:
        means[0] = xbar;
        for (std::size_t i = 1; i < means.size(); ++i) means[i] = means[i - 1] + step;
        break;
    case Spacing::Decrease:
        means[0] = xbar;
        for (std::size_t i = 1; i < means.size(); ++i) means[i] = means[i - 1] - step;
        break;
    case Spacing::Split:
        means[0] = xbar - 0.5f * del * sd;
        for (std::size_t i = 1; i < means.size(); ++i) means[i] = means[i - 1] + step;
        break;
    }
}

float contrastmeans(float a, std::span<float> means) {
    if (!means.empty()) {
        std::fill(means.begin(), means.end() - 1, -1.0f);
        means.back() = a - 1.0f;
    }
    // For a = 3 the squares of -1, -1, 2 add up to 6 = 3 * 2.
    return a * (a - 1.0f);
}

float ncpperunit(float a, std::span<const float> means, float mse) {
    const float s = vecstdev(means);
    return (a - 1.0f) * s * s / mse;
}

std::optional<std::string> ncpfault(float a, float mse, float ncp) {
    char text[160];
    // Tested first because a negative a can still give a positive ncp. The negated comparisons
    // here and for the mse also catch NaN.
    if (!(a > 1.0f))
        std::snprintf(text, sizeof text, " the number of groups, a, is %g: it must be above 1", a);
    else if (!(mse > 0.0f) || !std::isfinite(mse))
        std::snprintf(text, sizeof text, " the mse is %g: it must be a number above 0", mse);
    else if (!std::isfinite(ncp) || ncp < 0.0f)
        std::snprintf(text, sizeof text, " the ncp per unit is %g: these means and mse give no F test", ncp);
    else
        return std::nullopt;
    return std::string(text);
}

}  // namespace fennick
