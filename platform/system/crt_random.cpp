#include "platform/system/crt_random.h"

#include <cstdint>

namespace platform {
namespace {
// Unseeded, the generator behaves as if seeded with 1.
std::uint32_t state = 1;
}  // namespace

void crt_srand(unsigned seed) { state = static_cast<std::uint32_t>(seed); }

int crt_rand() {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7fffu);
}

double crt_uniform() { return crt_rand() / 32767.0; }

}  // namespace platform
