// The profile check, one table run in both number types: the sum is formed in the profile's type,
// so the two types disagree just inside and outside the tolerance.
#include "stats/probability_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace stats {
namespace {

struct ProfileCase {
    std::vector<double> p;
    int inDouble;
    int inFloat;
};

const ProfileCase kCases[] = {
    {{0.2, 0.3, 0.5}, 0, 0},
    {{0.3333, 0.3333, 0.3333}, 0, 0},  // 0.9999 is within the tolerance
    {{0.3, 0.3, 0.3}, 1, 1},
    {{0.3, 0.3, 0.401}, 0, 1},  // 1.001 in double rounds below 1.001, in float above
    {{0.5, 0.499}, 1, 0},       // the reverse
    {{1.0}, 0, 0},
    {{0.0, 0.5, 0.5}, 0, 0},  // 0 and 1 are probabilities
    {{-0.1, 0.6, 0.5}, 1, 1},
    {{1.2, -0.2}, 2, 2},  // two bad entries, a good sum
    {{1.5, 0.5}, 2, 2},   // a bad entry and a bad sum
    {{}, 1, 1},           // nothing sums to 0
};

template <typename Real>
int Check(const std::vector<double> &p) {
    std::vector<Real> profile(p.begin(), p.end());
    return checkprofile<Real>(profile);
}

TEST(Checkprofile, OneRuleInBothTypes) {
    for (const ProfileCase &c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.p));
        EXPECT_EQ(Check<double>(c.p), c.inDouble);
        EXPECT_EQ(Check<float>(c.p), c.inFloat);
    }
}

TEST(Checkprofile, ANumberThatIsNoneIsAFault) {
    const double nan = std::nan("");
    EXPECT_EQ(Check<double>({nan, 1.0}), 2);
    EXPECT_EQ(Check<float>({0.5, nan, 0.5}), 2);
}

}  // namespace
}  // namespace stats
