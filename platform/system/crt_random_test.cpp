/*
 * Checks the random generator against fixed sequences, a restart by reseeding, and the range of
 * the uniform deviate. The generator's state is shared by the whole process, so each test seeds it
 * before drawing.
 */
#include "platform/system/crt_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Expected values worked out independently with arbitrary-precision integers (seed taken mod 2^32).
TEST(CrtRandom, SequencesFromKnownSeeds) {
    struct Case {
        unsigned seed;
        std::vector<int> values;
    };
    // Seed 1 steps to 22695478, whose upper half is 346. Seed 0 steps to 1, which yields 0, and
    // from there repeats the sequence of seed 1.
    const Case cases[] = {
        {1u, {346, 130, 10982, 1090, 11656, 7117, 17595, 6415}},
        {0u, {0, 346, 130, 10982}},
        {0xFFFFFFFFu, {32421, 561, 22046, 20874}},   // the multiplication wraps
        {1767225600u, {30493, 10721, 15328, 4892}},  // a clock seed
    };
    for (const Case &c : cases) {
        platform::crt_srand(c.seed);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(platform::crt_rand(), c.values[i]) << "seed " << c.seed << " draw " << i;
    }
}

TEST(CrtRandom, ReseedingRestartsTheSequence) {
    platform::crt_srand(1);
    const int first = platform::crt_rand();
    platform::crt_rand();
    platform::crt_srand(1);
    EXPECT_EQ(platform::crt_rand(), first);
}

TEST(CrtRandom, UniformDeviateIsTheResultOver32767) {
    platform::crt_srand(1);
    EXPECT_DOUBLE_EQ(platform::crt_uniform(), 346 / 32767.0);
    EXPECT_DOUBLE_EQ(platform::crt_uniform(), 130 / 32767.0);
    // Both ends are allowed, since a draw can be 0 or 32767.
    for (int i = 0; i < 100000; ++i) {
        const double u = platform::crt_uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
    }
}

}  // namespace
