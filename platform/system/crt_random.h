#pragma once
// The C run time's random generator as the calculator's simulations expect it: a 32-bit linear
// congruential generator (next = seed * 22695477 + 1), whose results are bits 16 to 30 of the new
// seed, 0 to 32767. One generator per process, as in the C run time; not thread-safe.

namespace platform {

constexpr int kCrtRandMax = 32767;

void crt_srand(unsigned seed);
int crt_rand();
// A uniform deviate in [0, 1]: the next result divided by 32767.0.
double crt_uniform();

}  // namespace platform
