#include "platform/console/scan_input.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstring>
#include <deque>

using platform::console::detail::ScanInput;
using namespace std::string_literals;

namespace {

struct Lines {
    std::deque<std::string> lines;
    int fetched = 0;
    ScanInput input{[this](std::string &line) {
        if (lines.empty()) return false;
        line = lines.front();
        lines.pop_front();
        ++fetched;
        return true;
    }};
    int scan(const char *format, ...) {
        va_list args;
        va_start(args, format);
        int n = input.scan(format, args);
        va_end(args);
        return n;
    }
};

TEST(ScanInput, NumbersAcrossLinesAndWhatStaysBuffered) {
    struct Case {
        std::deque<std::string> lines;
        int items;
        int first;
        float second;
        std::string pending;
        int fetched;
    };
    const Case cases[] = {
        {{"12 0.5\n"}, 2, 12, 0.5f, "\n", 1},
        {{"\n", "   \n", "  7\n", "2.25\n"}, 2, 7, 2.25f, "\n", 4},  // blank lines are skipped
        {{"3 abc\n"}, 1, 3, -1.0f, "abc\n", 1},                      // the text that failed stays
        {{"x1 2\n"}, 0, -1, -1.0f, "x1 2\n", 1},
        {{"-4 1e2 rest\n"}, 2, -4, 100.0f, " rest\n", 1},
        {{"5"}, 1, 5, -1.0f, "", 1},  // last line without its end
    };
    for (const Case &c : cases) {
        Lines src;
        src.lines = c.lines;
        int a = -1;
        float b = -1.0f;
        EXPECT_EQ(src.scan("%d%f", &a, &b), c.items) << c.lines.front();
        EXPECT_EQ(a, c.first);
        EXPECT_EQ(b, c.second);
        if (c.items == 2 || c.lines.size() == 1) {
            EXPECT_EQ(src.input.pending(), c.pending) << c.lines.front();
        }
        EXPECT_EQ(src.fetched, c.fetched);
    }
}

TEST(ScanInput, EndOfInputBeforeAnyItemIsEof) {
    Lines src;
    int a = 0;
    EXPECT_EQ(src.scan("%d", &a), EOF);
    src.lines = {"  \n"};
    EXPECT_EQ(src.scan("%d", &a), EOF);
}

TEST(ScanInput, RestOfLineCanBeDroppedAndStringsRead) {
    Lines src;
    src.lines = {"abc def\n", "9\n"};
    int a = 0;
    EXPECT_EQ(src.scan("%d", &a), 0);
    EXPECT_EQ(src.scan("%*[^\n]"), 0);  // suppressed: no item, but the line's rest is gone
    EXPECT_EQ(src.input.pending(), "\n");
    EXPECT_EQ(src.scan("%d", &a), 1);
    EXPECT_EQ(a, 9);

    Lines words;
    words.lines = {"  data.txt  more\n"};
    char name[32] = {};
    char next = 0;
    int at = -1;
    EXPECT_EQ(words.scan("%s%n", name, &at), 1);
    EXPECT_STREQ(name, "data.txt");
    EXPECT_EQ(at, 10);
    EXPECT_EQ(words.scan("%c", &next), 1);  // %c does not skip white space
    EXPECT_EQ(next, ' ');
}

TEST(ScanInput, LiteralsInTheFormat) {
    Lines src;
    src.lines = {"3,4\n", "5;6\n"};
    int a = 0, b = 0;
    EXPECT_EQ(src.scan("%d,%d", &a, &b), 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(src.scan(" %d,%d", &a, &b), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(src.input.pending(), ";6\n");
}

// A NUL is a byte like any other: no number, dropped with the rest of its line, and never stored in
// a text (it would cut the text short). Before, the read stopped at it and never moved on.
TEST(ScanInput, NulIsBadTextThatTheRestOfTheLineDrops) {
    Lines src;
    src.lines = {"1\0\n"s, "ab\0cd ef\n"s, "\0"s, "7\n"};
    int a = 0;
    float f = -1.0f;
    char word[16] = "unchanged";
    EXPECT_EQ(src.scan("%d", &a), 1);
    EXPECT_EQ(src.scan("%f", &f), 0);
    EXPECT_EQ(f, -1.0f);
    EXPECT_EQ(src.input.pending(), "\0\n"s);
    EXPECT_EQ(src.scan("%*[^\n]"), 0);
    EXPECT_EQ(src.input.pending(), "\n");

    EXPECT_EQ(src.scan("%15s", word), 0);
    EXPECT_STREQ(word, "unchanged");
    EXPECT_EQ(src.input.pending(), "ab\0cd ef\n"s);
    EXPECT_EQ(src.scan("%*s"), 0);  // skipped without storing, the word goes
    EXPECT_EQ(src.input.pending(), " ef\n");
    EXPECT_EQ(src.scan("%*[^\n]"), 0);

    EXPECT_EQ(src.scan("%d", &a), 0);  // a last line of only a NUL, without its line end
    EXPECT_EQ(src.scan("%*[^\n]"), 0);
    EXPECT_EQ(src.input.pending(), "");
    EXPECT_EQ(src.scan("%d", &a), 1);
    EXPECT_EQ(a, 7);
}

// A whole number outside the range of its variable does not convert: the variable keeps its value
// and the text stays for the program to drop, as for any text that is no number.
TEST(ScanInput, WholeNumberOutsideItsVariableDoesNotConvert) {
    struct Case {
        const char *format;
        const char *text;
        bool converts;
    };
    const Case cases[] = {
        {"%d", "2147483647", true},
        {"%d", "2147483648", false},
        {"%d", "-2147483648", true},
        {"%d", "-2147483649", false},
        {"%d", "4294967297", false},  // wrapped to 1 by the C library
        {"%d", "+4294967296", false},
        {"%d", "99999999999999999999999", false},
        {"%3d", "4294967297", true},  // the width takes "429"
        {"%i", "0x7fffffff", true},
        {"%i", "0x80000000", false},
        {"%i", "-017777777777", true},
        {"%hhd", "127", true},
        {"%hhd", "128", false},
        {"%hd", "-32769", false},
        {"%u", "4294967295", true},
        {"%u", "4294967296", false},
        {"%u", "-1", false},
        {"%u", "-0", true},
        {"%x", "ffffffff", true},
        {"%X", "0x100000000", false},
        {"%o", "40000000000", false},
        {"%lld", "9223372036854775807", true},
        {"%lld", "-9223372036854775808", true},
        {"%lld", "9223372036854775808", false},
        {"%llu", "18446744073709551615", true},
        {"%llu", "18446744073709551616", false},
    };
    for (const Case &c : cases) {
        Lines src;
        src.lines = {std::string(c.text) + "\n"};
        unsigned char store[sizeof(long long)];
        std::memset(store, 0xab, sizeof store);
        unsigned char before[sizeof store];
        std::memcpy(before, store, sizeof store);
        EXPECT_EQ(src.scan(c.format, store), c.converts ? 1 : 0) << c.format << " " << c.text;
        if (!c.converts) {
            EXPECT_EQ(std::memcmp(store, before, sizeof store), 0) << c.format << " " << c.text;
            EXPECT_EQ(src.input.pending(), std::string(c.text) + "\n");
        }
    }

    Lines src;
    src.lines = {"-2147483648 4294967297 -5\n"};
    int low = 0, wrapped = 3, next = 0;
    EXPECT_EQ(src.scan("%d%d", &low, &wrapped), 1);
    EXPECT_EQ(low, INT_MIN);
    EXPECT_EQ(wrapped, 3);
    EXPECT_EQ(src.scan("%*d%d", &next), 1);  // no variable, no range: skipped
    EXPECT_EQ(next, -5);
}

}  // namespace
