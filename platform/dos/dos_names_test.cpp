/*
 * Checks the short forms, the refusals and the field-wise matching on literal strings, without any
 * host files. Each table row is one case, and the failing input is streamed into the message so
 * that a broken row can be told from the others.
 */
#include "platform/dos/dos_names.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(DosNames, ShortFormsAreUpperCaseAndCutToEightThree) {
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"prog.exe", "PROG.EXE"},
        {"PROGRAMFILE.TEXT", "PROGRAMF.TEX"},
        {"readme", "README"},
        {"a.b", "A.B"},
        {"x_y-z~1.$$$", "X_Y-Z~1.$$$"},
        {"{ok}.(1)", "{OK}.(1)"},
        {"name.", "NAME"},
    };
    for (const auto &c : cases) {
        // ASSERT leaves the test at once, because the next line dereferences the optional and must
        // not run on an empty one.
        ASSERT_TRUE(ShortName(c.in).has_value()) << c.in;
        EXPECT_EQ(*ShortName(c.in), c.out) << c.in;
    }
}

TEST(DosNames, NamesDosRefusesHaveNoShortForm) {
    // The entries cover an empty name, a second dot, characters outside the accepted set and,
    // last, a byte above 127.
    for (const char *bad : {"",    ".",    "..",   ".dosattr", "a.b.c", "C:",  "a b",  "a+b", "a,b", "a;b",
                            "a=b", "a[b]", "a\\b", "a/b",      "a*b",   "a?b", "a\"b", "a|b", "a<b", "caf\xe9"})
        EXPECT_FALSE(ShortName(bad).has_value()) << bad;
}

// "AB.EXE" fails on "ABC.EXE" because the pattern's third position is a blank, which has to equal
// 'C'. The lower-case "a*.ex_" row relies on WildcardMatch upper-casing its arguments itself.
TEST(DosNames, PatternsMatchOnTheEightThreeFields) {
    const struct {
        const char *pattern;
        const char *name;
        bool match;
    } cases[] = {
        {"*.*", "PROG.EXE", true},
        {"*.*", "README", true},
        {"*.EX_", "PROG.EX_", true},
        {"*.EX_", "PROG.EXE", false},
        {"*", "README", true},
        {"*", "PROG.EXE", false},
        {"P?OG.*", "PROG.DLL", true},
        {"PROG?.EXE", "PROG.EXE", true},
        {"PR*.E*", "PRINT.EXE", true},
        {"*ROG.EXE", "XROG.EXE", true},  // everything after '*' in a field is ignored, as DOS does
        {"a*.ex_", "ABC.EX_", true},
        {"AB.EXE", "ABC.EXE", false},
    };
    for (const auto &c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(DosNames, PatternsMayHoldWildcardsNamesMayNot) {
    EXPECT_EQ(*ShortPattern("*.ex_"), "*.EX_");
    EXPECT_FALSE(ShortName("*.ex_").has_value());
    // Allowing wildcards widens the accepted set by '?' and '*' alone, so '+' still refuses the
    // pattern.
    EXPECT_FALSE(ShortPattern("a+*.x").has_value());
}

}  // namespace
}  // namespace dos
