/*
 * Checks readvalues on texts held in memory: strict bounds, the cap of 300, values that end early
 * and an overlong name. readtext turns each text into a stream and returns the parsed result, so
 * no file on disk is needed.
 */
#include "data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fennick {
namespace {

// The stream reads from the buffer of text, which outlives it because the file is closed before
// the return. Mode r only reads, so nothing is written through the const_cast.
DataFile readtext(const std::string &text, float lower, float upper) {
    std::FILE *file = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    EXPECT_NE(file, nullptr);
    DataFile data = readvalues(file, lower, upper);
    std::fclose(file);
    return data;
}

// The announced count and the number of values are separate, so a header can promise more than
// follows. Value i is the number i, so the last value kept tells how far the read went.
std::string numbered(int count, int values) {
    std::string text = "series\n" + std::to_string(count) + "\n";
    for (int i = 1; i <= values; ++i) text += std::to_string(i) + "\n";
    return text;
}

TEST(DataFile, KeepsValuesStrictlyInsideTheBounds) {
    struct Case {
        const char *text;
        float lower, upper;
        std::vector<float> kept;
    };
    // A negative count runs the value loop zero times, so "b -2 1 2" keeps nothing though 1 and 2
    // lie inside the bounds.
    const Case cases[] = {
        {"sample 5\n3.1 4.7 5.2\n6.8\n5.9\n", 0, 100, {3.1f, 4.7f, 5.2f, 6.8f, 5.9f}},
        {"b 5 1 2 3 4 5", 2, 4, {3}},  // values on a bound are dropped
        {"b 4 -1 0 1e3 7", -1, 1000, {0, 7}},
        {"b 3 9 9 9", 0, 5, {}},  // nothing kept
        {"b 0", 0, 5, {}},
        {"b -2 1 2", 0, 5, {}},
    };
    for (const auto &c : cases) {
        const DataFile data = readtext(c.text, c.lower, c.upper);
        EXPECT_EQ(data.kept, c.kept) << c.text;
        EXPECT_FALSE(data.capped);
    }
    EXPECT_EQ(readtext("sample 1 2", 0, 5).name, "sample");
}

TEST(DataFile, ReadsAtMostThreeHundredValues) {
    struct Case {
        int count, values;
        bool capped;
        std::size_t kept;
    };
    // 299 is the largest count that leaves capped false; at 300 every value fits and the flag is
    // set all the same.
    const Case cases[] = {{299, 299, false, 299}, {300, 300, true, 300}, {301, 301, true, 300}, {1000, 301, true, 300}};
    for (const auto &c : cases) {
        const DataFile data = readtext(numbered(c.count, c.values), 0, 1e6);
        EXPECT_EQ(data.capped, c.capped) << c.count;
        ASSERT_EQ(data.kept.size(), c.kept) << c.count;
        EXPECT_EQ(data.kept.back(), static_cast<float>(c.kept));  // the first values, in file order
    }
}

TEST(DataFile, StopsWhereTheValuesEnd) {
    // a file shorter than its count, or with a text that is no number, gives no repeated value
    const std::pair<const char *, std::vector<float>> cases[] = {
        {"short 5 1 2 3", {1, 2, 3}},
        {"short 5 1 2 x 4 5", {1, 2}},
        {"short 5", {}},
        {"", {}},
    };
    for (const auto &[text, kept] : cases) EXPECT_EQ(readtext(text, 0, 10).kept, kept) << text;
}

TEST(DataFile, CutsALongNameTokenAndStillReadsTheCount) {
    const std::string longName(120, 'n');
    // The first scan takes 79 of the 120 characters, the second drops the other 41, and 2 is then
    // read as the count.
    const DataFile data = readtext(longName + " 2 1 2", 0, 10);
    EXPECT_EQ(data.name, std::string(kMaxName, 'n'));
    EXPECT_EQ(data.kept, (std::vector<float>{1, 2}));
}

}  // namespace
}  // namespace fennick
