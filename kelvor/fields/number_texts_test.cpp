/*
 * Tests the number texts first on plain strings and buffers, then through the fields interface
 * with the shared case tables. The string tests cover the accepted grammar, independence from the
 * process's locale, and the limits on length. Values and buffers are filled with a marker
 * beforehand where a test must show that something was left untouched.
 */
#include "kelvor/fields/number_texts.h"

#include "kelvor/fields/fields_test_support.h"
#include "kelvor/fields/text_fields.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

namespace kelvor {
namespace {

TEST(FillBlanks, LeavesBlanksThenTwoZeros) {
    // 3 is the smallest length allowed and gives a single blank; 40 fills the whole array, so
    // there is no byte after it to check.
    for (int length : {3, 30, 40}) {
        char buffer[40];
        std::memset(buffer, 'x', sizeof buffer);
        FillBlanks(buffer, length);
        EXPECT_EQ(std::strlen(buffer), static_cast<std::size_t>(length - 2)) << length;
        EXPECT_EQ(std::string(buffer), std::string(static_cast<std::size_t>(length - 2), ' '));
        EXPECT_EQ(buffer[length - 1], '\0');
        if (length < 40) {
            EXPECT_EQ(buffer[length], 'x') << "wrote past the length";
        }
    }
}

struct ParseCase {
    const char *text;
    int result;
    double value;  // when result is 0
};

// The grammar: white space, sign, digits with a point, exponent; nothing after it.
const ParseCase kParseCases[] = {
    {"1.5", 0, 1.5},     {" 1.5", 0, 1.5},
    {"\t-2", 0, -2.0},   {"+.5", 0, 0.5},
    {"5.", 0, 5.0},      {"2e3", 0, 2000.0},
    {"2E+3", 0, 2000.0}, {"-1.25e-2", 0, -0.0125},
    {"0", 0, 0.0},       {"123456789", 0, 123456789.0},
    {"1e-400", 0, 0.0},  // below the smallest double: zero, as the conversion gives
    {"", 1, 0},          {" ", 1, 0},
    {"1.5 ", 1, 0},      {"abc", 1, 0},
    {"12a", 1, 0},       {".", 1, 0},
    {"-", 1, 0},         {"e5", 1, 0},
    {"1e", 1, 0},        {"1e+", 1, 0},
    {"1,5", 1, 0},       {"inf", 1, 0},
    {"-Infinity", 1, 0}, {"nan", 1, 0},
    {"NAN(1)", 1, 0},    {"0x1p3", 1, 0},
    {"0x10", 1, 0},      {"1e999", 1, 0},  // beyond the range of a double
    {"-1e309", 1, 0},                      // likewise
    {"++1", 1, 0},       {"1.2.3", 1, 0},
};

TEST(ParseDouble, AcceptsExactlyTheDecimalGrammar) {
    for (const ParseCase &c : kParseCases) {
        // A marker no case converts to, so a refused text that still stored something would be
        // noticed.
        double value = -99.0;
        EXPECT_EQ(ParseDouble(c.text, value), c.result) << '"' << c.text << '"';
        if (c.result == 0) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(value, -99.0) << '"' << c.text << "\" changed the value";
        }
    }
}

TEST(ParseDouble, IgnoresTheProcessLocale) {
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that `old` points to.
    const std::string saved = old != nullptr ? old : "C";
    const char *german = nullptr;
    // The name of the locale differs between systems. A failed setlocale returns null and changes
    // nothing, so the skip below has nothing to restore.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"})
        if ((german = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
    if (german == nullptr) GTEST_SKIP() << "no German locale on this machine";
    double value = 0;
    EXPECT_EQ(ParseDouble("1.5", value), 0);
    EXPECT_EQ(value, 1.5);
    // The comma is the decimal point of the locale now set, yet the text must still be refused.
    EXPECT_EQ(ParseDouble("1,5", value), 1);
    EXPECT_EQ(FormatDouble(6, 2, 1.5), "  1.50");
    // The locale belongs to the whole process, so it is put back for the tests that follow; the
    // EXPECT checks above do not leave the function when they fail.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The number-field routines over a table of texts; the same tables run on the real edits in
// kelvor/dialogbase/control_fields_test.cpp.
class TextsUnderTest final : public testing::FieldsUnderTest {
public:
    Fields &Press() override { return fields; }
    void Type(int id, const std::string &text) override { fields.SetText(id, text); }
    std::string Shown(int id) override { return fields.TextOf(id); }
    bool ShownChecked(int id) override { return fields.IsChecked(id); }
    std::vector<std::string> ShownItems(int id) override { return fields.Items(id); }
    TextFields fields;
};

// All cases use one field, each typed over what the last one left there.
TEST(NumberFields, ReadEditDoubleCountsErrorsAndMarksTheField) {
    TextsUnderTest f;
    testing::CheckReadEditDouble(f, 101);
}

TEST(NumberFields, ShowDoubleWritesTheFixedFormat) {
    TextsUnderTest f;
    testing::CheckShowDouble(f, 101);
}

// In fixed form even 1e30 takes 31 digits, over the limit of 29, so each of these values must come
// out in exponent form.
TEST(ShowDouble, HugeValuesStayInsideTheBuffer) {
    const double huge = std::numeric_limits<double>::max();
    for (double x : {1e30, -1e300, huge}) {
        for (int precision : {0, 4, 12}) {
            const std::string text = FormatDouble(10, precision, x);
            EXPECT_LE(text.size(), 29u) << x;
            // Still the value, written in exponent form to as many decimals as fit.
            const long double shown = std::strtold(text.c_str(), nullptr);
            // Rounding to p decimals moves a mantissa of at least 1 by at most half a unit of the
            // last place, so the ratio is off by at most 0.5 * 10^-p; the 1e-15 allows for the
            // arithmetic of the check.
            EXPECT_NEAR(static_cast<double>(shown / x), 1.0, 0.5 * std::pow(10.0, -std::min(precision, 15)) + 1e-15)
                << text;
        }
    }
    // A width beyond the buffer is cut to 29: "1.00" gets 25 blanks, not 196.
    EXPECT_LE(FormatDouble(200, 2, 1.0).size(), 29u);
}

}  // namespace
}  // namespace kelvor
