// Presses of the simulated power of the rank-sum test (3300) on a table of texts and through the
// real dialog, with the same fixed seed: the certain outcomes, the rules of K, alpha, the
// profiles and each column, the columns skipped and the sizes the counts cannot hold; then the
// same draws on both, reseeded per column.
#include "kelvor/power/rank_sum_power_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor {
namespace {

using namespace testing;
using namespace rank_sum_power;

const char *const kReady = "Ready to evaluate the next table";
const char *const kProfileFault = "Probabilities must be between 0 and 1, and profiles must sum to 1";
const char *const kOne = "  1.0000";
const char *const kZero = "  0.0000";

// Outputs a press before this one left in every column, so that what a press empties shows.
FieldTexts WithPriorOutputs(FieldTexts texts) {
    for (int c = 0; c < kColumns; ++c)
        for (const auto &[id, text] : Outputs(c, "old", "old", "old")) texts[id] = text;
    return texts;
}

// Every column but `ran` emptied, as a press leaves the columns it skips.
FieldTexts SkippedBut(int ran, FieldTexts shown) {
    for (int c = 0; c < kColumns; ++c)
        if (c != ran) shown.merge(Outputs(c, "", "", ""));
    return shown;
}

FieldTexts With(FieldTexts texts, const FieldTexts &more) {
    for (const auto &[id, text] : more) texts[id] = text;
    return texts;
}

// The reference row entirely in category 1, the alternative in category 2: every table has the
// statistic -3 at N 5 and 5.
const FieldTexts kApart = Profiles({"1", "0"}, {"0", "1"});

const ColumnIds kFirst = ColumnOf(0);

struct Case {
    const char *what;
    FieldTexts typed;
    FieldTexts shown;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }

const Case kCases[] = {
    {"every table rejects two-sided",
     WithPriorOutputs(Column(kApart, 0, "5", "5", "500")),
     SkippedBut(0, With(Outputs(0, kOne, kOne, kOne), {{kStatus, kReady}}))},
    {"and none right-sided",
     WithPriorOutputs(With(Column(kApart, 0, "5", "5", "500"), {{kSides, "Right"}})),
     SkippedBut(0, With(Outputs(0, kZero, kZero, kZero), {{kStatus, kReady}}))},
    {"a sides text x is two-sided",
     With(Column(kApart, 0, "5", "5", "150"), {{kSides, "x"}}),
     With(Outputs(0, kOne, kOne, kOne), {{kSides, "Two"}, {kStatus, kReady}})},
    {"K 1: every statistic 0, nothing rejects",
     Column(Profiles({"1"}, {"1"}), 0, "5", "5", "200"),
     With(Outputs(0, kZero, kZero, kZero), {{kStatus, kReady}})},
    {"K 11 reads no row",
     WithPriorOutputs(With(Column(kApart, 0, "5", "5", "500"), {{kCategories, "11"}, {101, "abc"}})),
     {{kCategories, "1<k<=10"}}},
    {"an empty K", With(Column(kApart, 0, "5", "5", "500"), {{kCategories, ""}}), {{kCategories, "1<k<=10"}}},
    {"K 0.5", With(Column(kApart, 0, "5", "5", "500"), {{kCategories, "0.5"}}), {{kCategories, "1<k<=10"}}},
    {"a bad K still has alpha checked and the sides read back",
     With(kApart, {{kCategories, "0"}, {kAlpha, "1"}, {kSides, ""}}),
     {{kCategories, "1<k<=10"}, {kAlpha, "0<a<1"}, {kSides, "Two"}}},
    {"alpha 0", WithPriorOutputs(With(Column(kApart, 0, "5", "5", "500"), {{kAlpha, "0"}})), {{kAlpha, "0<a<1"}}},
    {"an alpha that is no number", With(Column(kApart, 0, "5", "5", "500"), {{kAlpha, "a"}}), {{kAlpha, "Error"}}},
    {"profiles 0.3, 0.3, 0.4 and 0.2, 0.3, 0.5 pass",
     Column(Profiles({"0.3", "0.3", "0.4"}, {"0.2", "0.3", "0.5"}), 0, "2", "2", "100"),
     {{kFirst.power, "  0.0000"}, {kFirst.lower, "  0.0000"}, {kFirst.upper, "  0.0000"}, {kStatus, kReady}}},
    {"a profile summing to 0.9",
     WithPriorOutputs(Column(Profiles({"0.3", "0.3", "0.3"}, {"0.2", "0.3", "0.5"}), 0, "5", "5", "500")),
     {{kStatus, kProfileFault}}},
    {"a profile entry that is no number",
     WithPriorOutputs(Column(Profiles({"1", "0"}, {"0", "x"}), 0, "5", "5", "500")),
     {{112, "Error"}, {kStatus, kProfileFault}}},
    {"sizes below 1 keep their rule texts",
     WithPriorOutputs(Column(kApart, 0, "0.5", "2.5", "500")),
     SkippedBut(-1, {{kFirst.nref, "n>1"}, {kFirst.nalt, "n>1"}})},
    {"an empty N Ref empties both sizes",
     WithPriorOutputs(Column(kApart, 0, "", "5", "500")),
     SkippedBut(-1, {{kFirst.nref, ""}, {kFirst.nalt, ""}})},
    {"tables below 1", WithPriorOutputs(Column(kApart, 0, "5", "5", "0")), SkippedBut(-1, {{kFirst.tables, "t>1"}})},
    {"tables that are not whole",
     WithPriorOutputs(Column(kApart, 0, "5", "5", "2.5")),
     SkippedBut(-1, {{kFirst.tables, "t>1"}})},
    // Sizes past 32767 wrapped in 16-bit counts: 40000 drew nothing for the reference row.
    {"a size the counts cannot hold",
     WithPriorOutputs(Column(kApart, 0, "40000", "5", "500")),
     SkippedBut(-1, {{kFirst.nref, "n<=32767"}})},
    {"the largest size is accepted",
     Column(kApart, 0, "32767", "1", "1"),
     With(Outputs(0, kOne, kOne, kOne), {{kStatus, kReady}})},
    // More tables than a 32-bit count holds had no defined count.
    {"more tables than the count holds",
     WithPriorOutputs(Column(kApart, 0, "5", "5", "5e9")),
     SkippedBut(-1, {{kFirst.tables, "t<=4e9"}})},
    {"N Ref 1 and N Alt 1 are accepted",
     Column(kApart, 0, "1", "1", "100"),
     {{kFirst.power, kZero}, {kFirst.lower, kZero}, {kFirst.upper, kZero}, {kStatus, kReady}}},
    {"only the third column filled",
     WithPriorOutputs(Column(kApart, 2, "5", "5", "100")),
     SkippedBut(2, With(Outputs(2, kOne, kOne, kOne), {{kStatus, kReady}}))},
};

class RankSumPowerPresses : public ::testing::TestWithParam<PowerPressHarness::Kind> {
protected:
    PowerPressHarness harness_{GetParam()};
};

TEST_P(RankSumPowerPresses, ShowWhatTheirTablesSay) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        const std::vector<PressOutcome> outcomes = harness_.Run(kRankSumPowerDialog, {{c.typed, {}, {}}});
        ASSERT_EQ(outcomes.size(), 1u);
        for (int id : kRankSumPowerDialog.fields) {
            const auto shown = c.shown.find(id);
            const std::string want = shown != c.shown.end() ? shown->second : outcomes[0].before.at(id);
            EXPECT_EQ(outcomes[0].after.at(id), want) << "field " << id;
        }
    }
}

// Identical profiles at N 10 and 10: a power near the test's size, drawn alike in two columns
// (each column reseeds from the same second) and alike on both field implementations.
const FieldTexts kSameTwice =
    Column(Column(Profiles({"0.5", "0.5"}, {"0.5", "0.5"}), 0, "10", "10", "2000"), 1, "10", "10", "2000");

TEST_P(RankSumPowerPresses, EachColumnReseedsSoTwoAlikeDrawAlike) {
    const std::vector<PressOutcome> outcomes = harness_.Run(kRankSumPowerDialog, {{kSameTwice, {}, {}}});
    const FieldTexts &after = outcomes.at(0).after;
    const ColumnIds first = ColumnOf(0), second = ColumnOf(1);
    EXPECT_NE(after.at(first.power), "");
    EXPECT_EQ(after.at(first.power), after.at(second.power));
    EXPECT_EQ(after.at(first.lower), after.at(second.lower));
    EXPECT_EQ(after.at(first.upper), after.at(second.upper));
}

TEST(RankSumPowerSeeds, TheSameSeedShowsTheSamePowerOnBothImplementations) {
    std::vector<FieldTexts> shown;
    for (PowerPressHarness::Kind kind : PowerPressHarness::Kinds()) {
        const PowerPressHarness harness(kind);
        for (int round = 0; round < 2; ++round)
            shown.push_back(harness.Run(kRankSumPowerDialog, {{kSameTwice, {}, {}}}).at(0).after);
    }
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[0]) << "run " << i;
}

INSTANTIATE_TEST_SUITE_P(Both,
                         RankSumPowerPresses,
                         ::testing::ValuesIn(PowerPressHarness::Kinds()),
                         [](const auto &info) { return PowerPressHarness::Name(info.param); });

}  // namespace
}  // namespace kelvor
