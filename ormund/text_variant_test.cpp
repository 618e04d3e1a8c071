/*
 * Runs the shared textVariant template over small numeric functions and checks the written text,
 * the return code and the error state left behind. Most tests go through run, which supplies a
 * pre-filled buffer, because the text already in the buffer decides how much of an error message
 * fits. The error state outlives a call, so some tests leave a failure behind on purpose and then
 * make a good call. GetN, GetPower and Probnorm are called directly.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include "internal.h"
#include "ormund.h"
#include "text_variant.h"

namespace {

using ormund::errorState;
using ormund::Rounding;
using ormund::textVariant;

// The count matters: 38 characters on entry leave room for 37 of a message, and with the
// terminator they still fit the 40-byte buffers below.
const char kBlanks[] = "                                      ";  // 38 blanks

// Numeric stand-ins: return their argument, or fail with a long message.
double identity(double y) { return y; }
// The message has 43 characters, more than the 37 that fit over kBlanks, so it is cut in every
// failing case.
double failLong(double) { return ormund::seterror("RTBIS: Root must be bracketed for bisection"); }

// initial must fit in 40 bytes with its terminator. The returned string ends at the first
// terminator, so blanks left behind a short result do not appear in it.
std::string run(int (*variant)(char *, double), double y, const char *initial = kBlanks, int *rc = nullptr) {
    char buf[40];
    std::strcpy(buf, initial);
    const int r = variant(buf, y);
    if (rc) *rc = r;
    return buf;
}
// The function and the rounding are template arguments; these wrappers give each combination the
// plain signature that run takes.
int thousandth(char *b, double y) { return textVariant<identity, Rounding::Thousandth>(b, y); }
int whole(char *b, double y) { return textVariant<identity, Rounding::Whole>(b, y); }
int failing(char *b, double y) { return textVariant<failLong, Rounding::Thousandth>(b, y); }

TEST(TextVariant, RoundsAndFormatsWithFourSignificantDigits) {
    struct Case {
        int (*variant)(char *, double);
        double y;
        const char *text;
    };
    // Halves go upward because 0.5 is added before the floor: 62.5 becomes 63, but -62.5 becomes
    // -62. The cap looks at the raised value, so 4999.2 becomes 5000 and is written as "+5000".
    const Case cases[] = {
        {thousandth, 0.5, "0.5"},
        {thousandth, 0.97500211, "0.975"},
        {thousandth, 0.0625, "0.063"},
        {thousandth, -0.0625, "-0.062"},  // halves upward
        {thousandth, 0.0004999, "0"},
        {thousandth, 1.0, "1"},
        {thousandth, 12345.6789, "1.235e+04"},
        {thousandth, 1e-5, "0"},
        {thousandth, 0.0006, "0.001"},
        {thousandth, -3.14159, "-3.142"},
        {whole, 12.01, "13"},
        {whole, 4998.7, "4999"},
        {whole, 4999.2, "+5000"},
        {whole, 5000.0, "+5000"},
        {whole, 123456.0, "+5000"},
        {whole, -2.5, "-2"},
    };
    for (const Case &c : cases) {
        int rc = -1;
        EXPECT_EQ(run(c.variant, c.y, kBlanks, &rc), c.text) << c.y;
        EXPECT_EQ(rc, 0);
    }
}

TEST(TextVariant, WritesTheValueOverTheStartOnly) {
    char buf[40];
    std::strcpy(buf, kBlanks);
    ASSERT_EQ(thousandth(buf, 0.25), 0);
    EXPECT_STREQ(buf, "0.25");
    // "0.25" fills indexes 0 to 3 and its terminator index 4, so index 5 is the first byte left
    // alone.
    EXPECT_EQ(buf[5], ' ');  // the rest of the buffer is not cleared
}

TEST(TextVariant, FailureCopiesTheMessageCutToPriorLengthMinusOne) {
    struct Case {
        const char *initial;
        const char *text;
    };
    // Ten blanks leave nine characters of the message. One character leaves room for the
    // terminator alone, which gives an empty text.
    const Case cases[] = {
        {kBlanks, "RTBIS: Root must be bracketed for bis"},  // 37 characters survive
        {"          ", "RTBIS: Ro"},
        {"x", ""},
        {"", ""},  // a buffer that held no text receives nothing
    };
    for (const Case &c : cases) {
        int rc = -1;
        EXPECT_EQ(run(failing, 0.0, c.initial, &rc), c.text) << "prior length " << std::strlen(c.initial);
        EXPECT_EQ(rc, 1);
        EXPECT_EQ(errorState().errflag, 0.0);
    }
}

TEST(TextVariant, StartsFromACleanErrorState) {
    // If textVariant did not clear the flag first, writeResult would take this old failure for one
    // of the new call.
    ormund::seterror("BETAI: Bad x");  // left over from a direct numeric call
    int rc = -1;
    EXPECT_EQ(run(thousandth, 0.5, kBlanks, &rc), "0.5");
    EXPECT_EQ(rc, 0);
}

TEST(TextVariant, GetNAndGetPowerRejectArgumentsBeforeTheCall) {
    // second is the wanted power for GetN and the sample size for GetPower.
    struct Case {
        bool power;
        double alpha, second, p1, p2;
    };
    const Case cases[] = {
        {false, 0.0, 0.8, 0.2, 0.4},
        {false, 1.0, 0.8, 0.2, 0.4},
        {false, 0.05, 0.0, 0.2, 0.4},
        {false, 0.05, 1.0, 0.2, 0.4},
        {false, 0.05, 0.8, -0.1, 0.4},
        {false, 0.05, 0.8, 0.2, 1.1},
        {false, NAN, 0.8, 0.2, 0.4},
        {true, 1.0, 50, 0.2, 0.4},
        {true, 0.0, 50, 0.2, 0.4},
        {true, 0.05, 0.0, 0.2, 0.4},
        {true, 0.05, -5, 0.2, 0.4},
        {true, 0.05, 50, 1.5, 0.4},
        {true, 0.05, 50, 0.2, -0.5},
    };
    for (const Case &c : cases) {
        char buf[40];
        std::strcpy(buf, kBlanks);
        const int rc =
            c.power ? GetPower(buf, c.alpha, c.second, c.p1, c.p2) : GetN(buf, c.alpha, c.second, c.p1, c.p2);
        EXPECT_EQ(rc, 1);
        // A refused argument returns before writeResult, so the message stays in the error state
        // with the flag still set, unlike a failure inside the numeric function.
        EXPECT_STREQ(buf, kBlanks);  // untouched
        EXPECT_EQ(errorState().errflag, 1.0);
        EXPECT_STREQ(errorState().errmsg, "GetN: range error");
    }
    int rc = -1;
    EXPECT_EQ(run(thousandth, 0.125, kBlanks, &rc), "0.125");
    EXPECT_EQ(rc, 0);
}

}  // namespace

namespace {

TEST(TextVariant, WritesAPointUnderAnyLocale) {
    // Copied into a string, since a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    char buf[40];
    std::strcpy(buf, kBlanks);
    const int rc = Probnorm(buf, 1.96);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(rc, 0);
    EXPECT_STREQ(buf, "0.975");
}

}  // namespace
