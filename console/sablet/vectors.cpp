/*
 * Allocates and clears the engine's float vectors, checks counts against the limit of 1000 through
 * stoperror, and finds smallest and largest values.
 */
#include "console/sablet/vectors.h"

#include "console/sablet/sablet_io.h"

#include <new>

namespace sablet {

namespace {
constexpr const char *kTooMany = "too many floats for a vector: n > 1000";
}

fvec allocvec(int n) {
    if (n > kVectorCount) stoperror(kTooMany);
    try {
        return fvec(static_cast<size_t>(n) + 2, 0.0f);
    } catch (const std::bad_alloc &) {
        stoperror("Allocation failure");
    }
}

void clearvec(fvec &v, int n) {
    if (n > kVectorCount) stoperror(kTooMany);
    // The loop includes n: clearvec(v, 3) writes four entries, so v must hold at least n + 1.
    for (int i = 0; i <= n; ++i) v[static_cast<size_t>(i)] = 0.0f;
}

int vectorindex(float n) {
    // Written as a negated <= because every comparison with NaN is false: NaN stops here, as
    // 1000.5 does, before a cast that is undefined for it.
    if (!(n <= static_cast<float>(kVectorCount))) stoperror(kTooMany);
    return static_cast<int>(n);
}

float vecmin(const fvec &v, int n) {
    float m = v[0];
    for (int i = 1; i < n; ++i)
        if (v[static_cast<size_t>(i)] < m) m = v[static_cast<size_t>(i)];
    return m;
}

float vecmax(const fvec &v, int n) {
    float m = v[0];
    for (int i = 1; i < n; ++i)
        if (v[static_cast<size_t>(i)] > m) m = v[static_cast<size_t>(i)];
    return m;
}

float minval(float a, float b) { return a < b ? a : b; }
float maxval(float a, float b) { return a > b ? a : b; }

}  // namespace sablet
