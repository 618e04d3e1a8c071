// Each text variant passes its arguments, in order, to its own numeric function and rounds as
// its row of the table says.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "internal.h"
#include "ormund.h"

namespace {

// The longest message expected below has 34 characters, so this fill must stay at 35 or more for
// the messages to arrive uncut.
const char kBlanks[] = "                                      ";

// Both calls of a row must use the same literal arguments, because the text of variant is compared
// with the value of numeric. whole has to agree with the rounding the variant was given.
struct Row {
    const char *name;
    std::function<int(char *)> variant;
    std::function<double()> numeric;
    bool whole;
};

// Repeats the rounding and the cap instead of calling roundResult and writeResult, so a change in
// either shows up as a difference. It prints in the program's current locale and therefore needs
// one whose decimal point is '.'.
std::string expectedText(double y, bool whole) {
    const double r = whole ? std::ceil(y) : std::floor(1000.0 * y + 0.5) / 1000.0;
    // Tested after rounding up, as in writeResult: 4999.2 becomes 5000 and gives "+5000", while
    // 4998.7 gives "4999".
    if (whole && r >= 5000.0) return "+5000";
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", r);
    return text;
}

TEST(TextVariants, EachWrapsItsOwnFunctionWithTheSameArguments) {
    // Arguments differ from each other, so a swapped pair shows.
    const Row rows[] = {
        {"Probnorm", [](char *b) { return Probnorm(b, 0.37); }, [] { return probnorm(0.37); }, false},
        {"Probnormi", [](char *b) { return Probnormi(b, 0.83); }, [] { return probnormi(0.83); }, false},
        {"Nct", [](char *b) { return Nct(b, 1.3, 7, 0.6); }, [] { return nct(1.3, 7, 0.6); }, false},
        {"Probt", [](char *b) { return Probt(b, 0.9, 3); }, [] { return probt(0.9, 3); }, false},
        {"Probti", [](char *b) { return Probti(b, 0.9, 3); }, [] { return probti(0.9, 3); }, false},
        {"Ncti", [](char *b) { return Ncti(b, 0.7, 9, 1.4); }, [] { return ncti(0.7, 9, 1.4); }, false},
        {"Ncgamma",
         [](char *b) { return Ncgamma(b, 5.5, 2.5, 1.5, 0.7); },
         [] { return ncgamma(5.5, 2.5, 1.5, 0.7); },
         false},
        {"Probchi", [](char *b) { return Probchi(b, 4.2, 3); }, [] { return probchi(4.2, 3); }, false},
        {"Ncchi", [](char *b) { return Ncchi(b, 6.1, 3, 2.2); }, [] { return ncchi(6.1, 3, 2.2); }, false},
        {"Ncgammai",
         [](char *b) { return Ncgammai(b, 0.35, 2.5, 1.5, 0.7); },
         [] { return ncgammai(0.35, 2.5, 1.5, 0.7); },
         false},
        {"Ncchii", [](char *b) { return Ncchii(b, 0.35, 3, 2.2); }, [] { return ncchii(0.35, 3, 2.2); }, false},
        {"Probchii", [](char *b) { return Probchii(b, 0.35, 3); }, [] { return probchii(0.35, 3); }, false},
        {"Probf", [](char *b) { return Probf(b, 1.7, 4, 9); }, [] { return probf(1.7, 4, 9); }, false},
        {"Probfi", [](char *b) { return Probfi(b, 0.6, 4, 9); }, [] { return probfi(0.6, 4, 9); }, false},
        {"Ncf", [](char *b) { return Ncf(b, 1.7, 4, 9, 2.5); }, [] { return ncf(1.7, 4, 9, 2.5); }, false},
        {"Ncfinv", [](char *b) { return Ncfinv(b, 0.6, 4, 9, 2.5); }, [] { return ncfinv(0.6, 4, 9, 2.5); }, false},
        {"Betai", [](char *b) { return Betai(b, 2.5, 4, 0.3); }, [] { return betai(2.5, 4, 0.3); }, false},
        {"Ncbetainv",
         [](char *b) { return Ncbetainv(b, 0.6, 2.5, 4, 1.2); },
         [] { return ncbetainv(0.6, 2.5, 4, 1.2); },
         false},
        {"Nsamps_t",
         [](char *b) { return Nsamps_t(b, 0.45, 0.05, 0.8, 1, 3); },
         [] { return nsamps_t(0.45, 0.05, 0.8, 1, 3); },
         true},
        {"Power_t",
         [](char *b) { return Power_t(b, 0.45, 0.05, 30, 1, 3); },
         [] { return power_t(0.45, 0.05, 30, 1, 3); },
         false},
        {"Nsamps_z",
         [](char *b) { return Nsamps_z(b, 0.45, 0.05, 0.8, 1, 3); },
         [] { return nsamps_z(0.45, 0.05, 0.8, 1, 3); },
         true},
        {"Power_z",
         [](char *b) { return Power_z(b, 0.45, 0.05, 30, 1, 3); },
         [] { return power_z(0.45, 0.05, 30, 1, 3); },
         false},
        {"GetN",
         [](char *b) { return GetN(b, 0.05, 0.8, 0.3, 0.55); },
         [] { return getN(0.05, 0.8, 0.3, 0.55); },
         true},
        {"GetPower",
         [](char *b) { return GetPower(b, 0.05, 60, 0.3, 0.55); },
         [] { return getPower(0.05, 60, 0.3, 0.55); },
         false},
    };
    for (const Row &row : rows) {
        // A direct numeric call does not go through textVariant, which would clear the flag, so a
        // failure left by earlier code would be blamed on this row.
        ormund::errorState().errflag = 0.0;
        const double y = row.numeric();
        // Stops the whole test, since the value of a failed call is no basis for the expected
        // text.
        ASSERT_EQ(ormund::errorState().errflag, 0.0) << row.name;
        char buf[40];
        // The buffer must hold a terminated text before the call, because textVariant measures its
        // length first.
        std::strcpy(buf, kBlanks);
        EXPECT_EQ(row.variant(buf), 0) << row.name;
        EXPECT_EQ(std::string(buf), expectedText(y, row.whole)) << row.name;
    }
}

// Fixed texts check the numeric functions as well, which the comparison above cannot do: there a
// wrong value would appear on both sides.
TEST(TextVariants, ReferenceTextsAndMessages) {
    struct Case {
        const char *name;
        std::function<int(char *)> call;
        int rc;
        const char *text;
    };
    // Trailing zeros are dropped by %.4g, so a result of 0.780 reads "0.78". The failing rows
    // expect 1 and the full message. The last one shows that the message is passed on as recorded,
    // with the prefix NCBETA although Ncf was called.
    const Case cases[] = {
        {"Probt", [](char *b) { return Probt(b, 2.228, 10); }, 0, "0.975"},
        {"Probchi", [](char *b) { return Probchi(b, 3.841459, 1); }, 0, "0.95"},
        {"Ncf", [](char *b) { return Ncf(b, 3, 2, 10, 5); }, 0, "0.472"},
        {"Ncchi", [](char *b) { return Ncchi(b, 18.307, 10, 10); }, 0, "0.458"},
        {"Nct", [](char *b) { return Nct(b, 50, 10, 40); }, 0, "0.78"},
        {"Betai", [](char *b) { return Betai(b, 1, 1, 1.5); }, 1, "BETAI: Bad x"},
        {"Probf", [](char *b) { return Probf(b, -1, 1, 1); }, 1, "PROBF: non-positive parameter"},
        {"Nct", [](char *b) { return Nct(b, 1, 0, 1); }, 1, "NCT: non-positive parameter in nct"},
        {"Ncgamma", [](char *b) { return Ncgamma(b, 1, 1, 1, NAN); }, 1, "NCGAMMA: Invalid arguments"},
        {"Ncf", [](char *b) { return Ncf(b, 1, 2, 3, 2e300); }, 1, "NCBETA: series did not converge"},
    };
    for (const Case &c : cases) {
        char buf[40];
        // Each case starts from the full fill, because the text on entry limits the message: over
        // a leftover "0.975" only four characters would fit.
        std::strcpy(buf, kBlanks);
        EXPECT_EQ(c.call(buf), c.rc) << c.name;
        EXPECT_STREQ(buf, c.text) << c.name;
        // Holds after both outcomes: textVariant clears the flag before the call, and writeResult
        // clears it again once it has handled a failure.
        EXPECT_EQ(ormund::errorState().errflag, 0.0);
    }
}

}  // namespace
