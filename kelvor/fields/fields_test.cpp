// The fields interface on a table of texts: list choices, buttons and results, the inputs as
// data with their rules and the rules across fields.
#include "kelvor/fields/fields_test_support.h"
#include "kelvor/fields/inputs.h"
#include "kelvor/fields/text_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelvor {
namespace {

// Press and Type reach the same table, so a press reads exactly what was typed and Shown sees what
// the press wrote back. Holds is not overridden: its npos makes Held expect the whole text.
class TextsUnderTest final : public testing::FieldsUnderTest {
public:
    Fields &Press() override { return fields; }
    void Type(int id, const std::string &text) override { fields.SetText(id, text); }
    std::string Shown(int id) override { return fields.TextOf(id); }
    bool ShownChecked(int id) override { return fields.IsChecked(id); }
    std::vector<std::string> ShownItems(int id) override { return fields.Items(id); }
    TextFields fields;
};

// The table keeps all twenty digits of the longest case, so the cut to nineteen is seen in the
// value alone.
TEST(TextFields, NineteenCharacterReads) {
    TextsUnderTest f;
    testing::CheckNineteenCharacterReads(f, 105);
}

TEST(TextFields, ListChoicesByTheirFirstCharacter) {
    TextsUnderTest f;
    testing::CheckListChoices(f, 183);
}

TEST(TextFields, ListLettersInTheirOwnCase) {
    TextsUnderTest f;
    testing::CheckCaseExactChoices(f, 121);
}

TEST(TextFields, ListItemsByTheirWholeText) {
    TextsUnderTest f;
    testing::CheckItemsByTheirWholeText(f, 147);
}

// The ids stand for two radio buttons, a check box, a result field and a status field, in that
// order.
TEST(TextFields, ButtonsAndResults) {
    TextsUnderTest f;
    testing::CheckButtonsAndResults(f, 110, 111, 112, 139, 132);
}

// The selection counts from 0, so 1 shows "DistF"; the second SetItems on the same id takes effect
// over the first.
TEST(TextFields, ListWithoutASelectionShowsNothing) {
    TextFields f;
    f.SetItems(147, {"Prob", "DistF"}, -1);
    EXPECT_EQ(f.TextOf(147), "");
    f.SetItems(147, {"Prob", "DistF"}, 1);
    EXPECT_EQ(f.TextOf(147), "DistF");
}

// One range, one value and whether the range must accept it.
struct RangeCase {
    Range range;
    double x;
    bool accepted;
};

// Of the ranges tried with NaN, only Range::Any() accepts it. The values of 1e-300 on either side
// of zero show that the bounds are exact, without a tolerance, and 11 shows that a whole number is
// still refused outside its bounds.
TEST(Rules, RangesAcceptTheirValuesAndNoNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RangeCase cases[] = {
        {Range::Any(), nan, true},
        {kPositive, 0.0, false},
        {kPositive, 1e-300, true},
        {kNonNegative, 0.0, true},
        {kNonNegative, -1e-300, false},
        {kUnitClosed, 1.0, true},
        {kUnitHalfOpen, 1.0, false},
        {kUnitHalfOpen, 0.0, true},
        {kUnitOpen, 0.0, false},
        {kUnitOpen, 0.5, true},
        {Range::Whole(), 2.0, true},
        {Range::Whole(), 2.5, false},
        {Range::Whole(), -3.0, true},
        {Range::Closed(1, 10).AndWhole(), 10.0, true},
        {Range::Closed(1, 10).AndWhole(), 1.5, false},
        {Range::Closed(1, 10).AndWhole(), 11, false},
        {Range::AtMost(32767), 32767, true},
        {Range::AtMost(32767), 32768, false},
        {Range::AtMost(32767), -1e300, true},
        {Range::AtMost(32767), nan, false},
        {kPositive, nan, false},
        {kUnitClosed, nan, false},
        {Range::Whole(), nan, false},
    };
    for (const RangeCase &c : cases) EXPECT_EQ(c.range.Accepts(c.x), c.accepted) << c.x;
}

// A dialog of the binomial's shape: two whole inputs and a probability, then two rules across
// fields, each broken rule's text into its field, the later text staying.
const NumberInput kCounts[] = {
    Ruled(136, 0.0, {Range::Whole(), "range"}),
    Ruled(137, 0.0, {Range::Whole(), "range"}),
    Ruled(138, 0.0, {kUnitOpen, "0<p<1"}),
};
// The indexes follow the order of kCounts: v[0] is the value of field 136 and v[1] that of 137.
// The lambdas capture nothing, which lets them convert to the plain function pointer in CrossRule.
const CrossRule kAcross[] = {
    {136, "0<=x<=n", [](std::span<const double> v) { return 0.0 <= v[0] && v[0] <= v[1]; }},
    {137, "n>0", [](std::span<const double> v) { return v[1] > 0.0; }},
};

// Five decimals make 0.3125 into "0.31250", seven characters, so the width of 6 adds no blanks.
const NumberResult kResults[] = {{139, 6, 5}, {140, 6, 5}};

// `errors` is the sum over the reads, the rules of each field and the rules across fields; `shown`
// lists the same three fields as `typed`.
struct InputsCase {
    std::vector<std::string> typed;  // 136, 137, 138
    int errors;
    std::vector<std::string> shown;
};

// With "2", "", "0.5" the empty field counts 2 and leaves n at 0, which is whole; then 2<=0 and
// 0>0 both fail, giving 4. With "-1.5" the field's own rule and the first rule across fields each
// count 1, and the later text stays.
TEST(Inputs, RulesOfEachFieldThenRulesAcrossFields) {
    const InputsCase cases[] = {
        {{"2", "5", "0.5"}, 0, {"2", "5", "0.5"}},
        {{"2.5", "5", "0.5"}, 1, {"range", "5", "0.5"}},
        {{"2", "5", "1"}, 1, {"2", "5", "0<p<1"}},
        {{"6", "5", "0.5"}, 1, {"0<=x<=n", "5", "0.5"}},
        {{"2", "", "0.5"}, 4, {"0<=x<=n", "n>0", "0.5"}},  // n stays 0: its rule texts replace "Error"
        {{"-1.5", "5", "0.5"}, 2, {"0<=x<=n", "5", "0.5"}},
        {{"abc", "3", "x"}, 3, {"Error", "3", "0<p<1"}},  // x keeps its start 0, which passes
    };
    for (const InputsCase &c : cases) {
        // A new table for each case, so no text left by the case before can satisfy a check.
        TextFields f({{136, c.typed[0]}, {137, c.typed[1]}, {138, c.typed[2]}});
        double values[3] = {};
        // This must come before CheckAcross, which tests the values filled in here and may write
        // over the texts left in the fields.
        int errors = ReadInputs(f, kCounts, values);
        errors += CheckAcross(f, kAcross, values);
        if (errors != 0)
            WriteEach(f, kResults, "Error");
        else
            ShowResult(f, kResults[0], 0.3125);
        EXPECT_EQ(f.TextOf(139), errors != 0 ? "Error" : "0.31250");
        // A good press writes only the first result, so the second stays empty; a refused one puts
        // "Error" into both.
        EXPECT_EQ(f.TextOf(140), errors != 0 ? "Error" : "");
        EXPECT_EQ(errors, c.errors) << c.typed[0] << "|" << c.typed[1] << "|" << c.typed[2];
        EXPECT_EQ((std::vector<std::string>{f.TextOf(136), f.TextOf(137), f.TextOf(138)}), c.shown)
            << c.typed[0] << "|" << c.typed[1] << "|" << c.typed[2];
    }
}

// The values begin at -1, which is no input's start, so the checks prove that ReadInputs itself
// stored the starts.
TEST(Inputs, AnUnreadableFieldKeepsItsStartAndIsTestedOnIt) {
    const NumberInput inputs[] = {
        Free(101, 0.5), Ruled(102, 0.0, {kPositive, "df>0"}), Ruled(103, 1.0, {kPositive, "df>0"})};
    TextFields f({{101, ""}, {102, ""}, {103, "x"}});
    double values[3] = {-1, -1, -1};
    // Field 101 is empty and has no rule: 2. Field 102 is empty and its start 0 breaks the rule: 2
    // + 1. Field 103 holds no number, but its start 1 passes: 1.
    EXPECT_EQ(ReadInputs(f, inputs, values), 2 + 3 + 1);
    EXPECT_EQ(values[0], 0.5);
    EXPECT_EQ(values[1], 0.0);
    EXPECT_EQ(values[2], 1.0);
    EXPECT_EQ(f.TextOf(101), "Error");
    // The rule is tested after the read, so its text replaces the "Error" the read had written.
    EXPECT_EQ(f.TextOf(102), "df>0");
    EXPECT_EQ(f.TextOf(103), "Error");
}

}  // namespace
}  // namespace kelvor
