#include "platform/console/scan_input.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <deque>

using platform::console::detail::ScanInput;

namespace {

struct Lines {
    std::deque<std::string> lines;
    int fetched = 0;
    ScanInput input{[this](std::string &line) {
        if (lines.empty())
            return false;
        line = lines.front();
        lines.pop_front();
        ++fetched;
        return true;
    }};
    int scan(const char *format, ...)
    {
        va_list args;
        va_start(args, format);
        int n = input.scan(format, args);
        va_end(args);
        return n;
    }
};

TEST(ScanInput, NumbersAcrossLinesAndWhatStaysBuffered)
{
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
        {{"3 abc\n"}, 1, 3, -1.0f, "abc\n", 1},                   // the text that failed stays
        {{"x1 2\n"}, 0, -1, -1.0f, "x1 2\n", 1},
        {{"-4 1e2 rest\n"}, 2, -4, 100.0f, " rest\n", 1},
        {{"5"}, 1, 5, -1.0f, "", 1},                              // last line without its end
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

TEST(ScanInput, EndOfInputBeforeAnyItemIsEof)
{
    Lines src;
    int a = 0;
    EXPECT_EQ(src.scan("%d", &a), EOF);
    src.lines = {"  \n"};
    EXPECT_EQ(src.scan("%d", &a), EOF);
}

TEST(ScanInput, RestOfLineCanBeDroppedAndStringsRead)
{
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

TEST(ScanInput, LiteralsInTheFormat)
{
    Lines src;
    src.lines = {"3,4\n", "5;6\n"};
    int a = 0, b = 0;
    EXPECT_EQ(src.scan("%d,%d", &a, &b), 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(src.scan(" %d,%d", &a, &b), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(src.input.pending(), ";6\n");
}

}  // namespace
