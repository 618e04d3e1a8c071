// Presses of "&Go" in the power, two-proportion and equivalence dialogs, on a table of texts and
// through the real dialogs: their worked examples, their rules and failure texts, the R
// references, and inputs at the edge of what the fields accept.
#include "kelvor/fields/number_texts.h"
#include "kelvor/power/power_press_harness.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kelvor {
namespace {

using testing::PowerPressHarness;
using testing::Press;
using testing::PressCase;

// Control ids of the t and z dialogs.
enum {
    kAlpha = 103,
    kPower = 104,
    kN = 105,
    kSd = 107,
    kDiff = 108,
    kLeft = 106,
    kRight = 113,
    kTwoSided = 102,
    kSolvePower = 109,
    kSolveN = 110,
};

constexpr const char *kInputError = "ERR: input";

const PressCase kTZPresses[] = {
    // each dialog computes its template's N at once
    {1900, {{{}, {}, {{kN, "17"}}}}},
    {2000, {{{}, {}, {{kN, "10"}}}}},
    {2100, {{{}, {}, {{kN, "8"}}}}},
    {2200, {{{}, {}, {{kN, "16"}}}}},
    // the power at N, brought to the thousandth
    {1900, {{{{kN, "17"}}, {kSolvePower}, {{kPower, "0.807"}}}}},
    {1900, {{{{kN, "16"}}, {kSolvePower}, {{kPower, "0.781"}}}}},
    // and back to N with the radio button
    {1900, {{{{kN, "16"}}, {kSolvePower}, {{kPower, "0.781"}}}, {{{kPower, "0.8"}}, {kSolveN}, {{kN, "17"}}}}},
    // a tiny effect needs more than the search goes to
    {2100, {{{{kDiff, "0.01"}}, {}, {{kN, "+5000"}}}}},
    {1900, {{{{kDiff, "0.01"}}, {}, {{kN, "+5000"}}}}},
    // a lower-tail test of a positive difference: its power is below alpha at once
    {1900, {{{}, {kLeft}, {{kN, "2"}}}}},
    {2100, {{{}, {kLeft}, {{kN, "2"}}}}},
    // one-sided, alpha is not halved
    {1900, {{{}, {kRight}, {{kN, "14"}}}}},
    // the t test refuses N = 1, the z test takes it
    {2000, {{{{kN, "1"}}, {kSolvePower}, {{kPower, "ERR: range"}}}}},
    {2100, {{{{kN, "1"}}, {kSolvePower}, {{kPower, "0.17"}}}}},
    // a power the library refuses
    {1900, {{{{kPower, "1"}}, {}, {{kN, "ERR: range"}}}}},
    {2200, {{{{kPower, "0"}}, {}, {{kN, "Overflow"}}}}},
    // a standard deviation that is not positive
    {1900, {{{{kSd, "0"}}, {}, {{kSd, kInputError}}}}},
    {2100, {{{{kSd, "-1"}}, {kSolvePower}, {{kSd, kInputError}}}}},
    // alpha, sd or difference not a number: the result field says so, the field keeps its text
    {1900, {{{{kDiff, "abc"}}, {}, {{kN, kInputError}}}}},
    {2000, {{{{kDiff, "abc"}}, {kSolvePower}, {{kPower, kInputError}}}}},
    {2200, {{{{kAlpha, ""}}, {}, {{kN, kInputError}}}}},
    {2100, {{{{kSd, "1.0x"}}, {}, {{kN, kInputError}}}}},
    // the first that is not a number ends the conversions: sd 0 is then never read
    {1900, {{{{kAlpha, "abc"}, {kSd, "0"}}, {}, {{kN, kInputError}}}}},
    // ... and the other input is not read either
    {1900, {{{{kAlpha, "abc"}, {kPower, "x"}}, {}, {{kN, kInputError}}}}},
    // N or power not a number: into that field
    {1900, {{{{kPower, "x"}}, {}, {{kPower, kInputError}}}}},
    {2200, {{{{kN, "x"}}, {kSolvePower}, {{kN, kInputError}}}}},
    {2000, {{{{kPower, "x"}, {kSd, "0"}}, {}, {{kPower, kInputError}, {kSd, kInputError}}}}},
    // alpha outside (0, 1) is refused in its own field, whatever the difference
    {2100, {{{{kAlpha, "1.5"}, {kDiff, "0"}, {kN, "8"}}, {kSolvePower}, {{kAlpha, kInputError}}}}},
    {1900, {{{{kAlpha, "1.5"}, {kDiff, "0"}}, {kSolvePower}, {{kAlpha, kInputError}}}}},
    {1900, {{{{kAlpha, "1.5"}, {kDiff, "0"}}, {}, {{kAlpha, kInputError}}}}},
    {2200, {{{{kAlpha, "0"}}, {}, {{kAlpha, kInputError}}}}},
    {2000, {{{{kAlpha, "1"}}, {}, {{kAlpha, kInputError}}}}},
    {2100, {{{{kAlpha, "-0.05"}, {kSd, "0"}}, {}, {{kAlpha, kInputError}, {kSd, kInputError}}}}},
    // at most nineteen characters are read, and they must hold one number
    {1900, {{{{kN, "17.0000000000000001x"}}, {kSolvePower}, {{kPower, "0.807"}}}}},
    {1900, {{{{kN, "17.000000000000000x"}}, {kSolvePower}, {{kN, kInputError}}}}},
    {1900, {{{{kAlpha, "0.0500000000000000000000"}}, {}, {{kN, "17"}}}}},
    {1900, {{{{kAlpha, " 0.05"}, {kSd, "1.0 "}}, {}, {{kN, kInputError}}}}},
};

// The two-proportion dialog.
enum { kP1 = 103, kP2 = 104, kPAlpha = 105, kPPower = 107, kPN = 108 };

const PressCase kProportionPresses[] = {
    {2300, {{{}, {}, {{kPN, "474"}}}}},
    // the library's 0.7995 brought to the thousandth
    {2300, {{{}, {kSolvePower}, {{kPPower, "0.8"}}}}},
    // equal proportions: the power is alpha; no N reaches a power, and no earlier N is shown
    {2300, {{{{kP1, "0.9"}}, {kSolvePower}, {{kPPower, "0.05"}}}}},
    {2300, {{{}, {}, {{kPN, "474"}}}, {{{kP1, "0.9"}}, {}, {{kPN, "Overflow"}}}}},
    {2300, {{{{kP1, "0"}, {kP2, "0"}}, {}, {{kPN, "Overflow"}}}}},
    // P1, P2 or alpha not a number: the result field says so, not the previous result
    {2300, {{{}, {}, {{kPN, "474"}}}, {{{kP1, "abc"}}, {}, {{kPN, kInputError}}}}},
    {2300, {{{{kP2, ""}}, {kSolvePower}, {{kPPower, kInputError}}}}},
    {2300, {{{{kPAlpha, "5%"}}, {}, {{kPN, kInputError}}}}},
    // alpha is converted first and ends the conversions: P1 is then not tested
    {2300, {{{{kPAlpha, "x"}, {kP1, "2"}}, {}, {{kPN, kInputError}}}}},
    // N or power not a number
    {2300, {{{{kPPower, "x"}}, {}, {{kPPower, kInputError}}}}},
    {2300, {{{{kPN, "x"}}, {kSolvePower}, {{kPN, kInputError}}}}},
    // the ranges, each into its own field; the result keeps its text
    {2300, {{{{kP1, "1.5"}}, {}, {{kP1, kInputError}}}}},
    {2300, {{{{kP2, "-0.1"}}, {}, {{kP2, kInputError}}}}},
    {2300, {{{{kPAlpha, "0"}}, {}, {{kPAlpha, kInputError}}}}},
    {2300, {{{{kPAlpha, "1"}}, {}, {{kPAlpha, kInputError}}}}},
    {2300,
     {{{{kP1, "1.5"}, {kP2, "2"}, {kPAlpha, "0"}},
       {},
       {{kP1, kInputError}, {kP2, kInputError}, {kPAlpha, kInputError}}}}},
    // 0 and 1 are proportions
    {2300, {{{{kP1, "0"}, {kP2, "1"}}, {}, {{kPN, "4"}}}}},
    // what the library refuses: a power outside (0, 1), an N not above 0
    {2300, {{{{kPPower, "1"}}, {}, {{kPN, "Overflow"}}}}},
    {2300, {{{{kPN, "0"}}, {kSolvePower}, {{kPPower, "Overflow"}}}}},
};

// The equivalence dialogs.
enum {
    kA = 101,
    kStd = 102,
    kLevel = 103,
    kCoverage = 104,
    kMs = 105,
    kMt = 106,
    kGroups = 107,
    kEqN = 108,
    kStatus = 110,
    kType = 147,
    kPs = 102,
    kPt = 105,
};

constexpr const char *kMore = "Enter more data";
constexpr const char *kMoreProp = "Enter more data. ";
constexpr const char *kWarned = "Enter more data. Warning assumptions may be violated: (n*ps<5) or (n*(1-ps)<5) or "
                                "(n*pt<5) or (n*(1-pt)<5). ";
constexpr const char *kRefused = "There was an error. Re-enter data";

const PressCase kEquivalencePresses[] = {
    // the defaults, and the Part's own sizes
    {4400, {{{}, {}, {{kEqN, "    27"}, {kStatus, kMore}}}}},
    {4400, {{{{kType, "Westlake"}}, {}, {{kEqN, "    22"}, {kStatus, kMore}}}}},
    {4400, {{{{kGroups, "One"}}, {}, {{kEqN, "    14"}, {kStatus, kMore}}}}},
    {4400, {{{{kType, "Westlake"}, {kMs, "0.5"}}, {}, {{kEqN, "    69"}, {kStatus, kMore}}}}},
    // the range used up by the difference: infinite n
    {4400, {{{{kMs, "1"}}, {}, {{kEqN, "Error"}, {kStatus, std::string(kRefused) + " A = ms-mt, so infinite n."}}}}},
    {4400,
     {{{{kA, "0.1"}, {kMs, "0.3"}, {kMt, "0.2"}},
       {},
       {{kEqN, "Error"}, {kStatus, std::string(kRefused) + " A = ms-mt, so infinite n."}}}}},
    // a difference beyond the range: no n at all
    {4400, {{{{kMs, "2"}}, {}, {{kEqN, "Error"}, {kStatus, std::string(kRefused) + " A < ms-mt, so no n."}}}}},
    // a test mean above the standard widens what is left of the range
    {4400, {{{{kMt, "0.5"}}, {}, {{kEqN, "    12"}, {kStatus, kMore}}}}},
    // one group has no test mean
    {4400, {{{{kGroups, "One"}, {kMt, "5"}}, {}, {{kMt, "0"}, {kEqN, "    14"}, {kStatus, kMore}}}}},
    {4400, {{{{kGroups, "One"}, {kMt, "x"}}, {}, {{kMt, "0"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    // a mean that cannot be read
    {4400, {{{{kMs, "x"}}, {}, {{kMs, "Err"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    {4400, {{{{kMt, ""}}, {}, {{kMt, "Err"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    // the open ranges
    {4400,
     {{{{kA, "0"}},
       {},
       {{kA, "A > 0"}, {kEqN, "Error"}, {kStatus, std::string(kRefused) + " A = ms-mt, so infinite n."}}}}},
    {4400, {{{{kStd, "-1"}}, {}, {{kStd, "std > 0"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    {4400, {{{{kLevel, "1"}}, {}, {{kLevel, "0<Level<1"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    {4400, {{{{kCoverage, "0"}}, {}, {{kCoverage, "0<Beta<1"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    // a field that holds no number keeps "Error"
    {4400, {{{{kA, "x"}}, {}, {{kA, "Error"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    {4400, {{{{kStd, ""}}, {}, {{kStd, "Error"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    {4400, {{{{kLevel, "95%"}}, {}, {{kLevel, "Error"}, {kEqN, "Error"}, {kStatus, kRefused}}}}},
    // an n beyond every number
    {4400, {{{{kStd, "1e300"}}, {}, {{kEqN, "Overflow"}, {kStatus, kMore}}}}},
    // a good press after a refused one
    {4400,
     {{{{kA, "0.5"}, {kMs, "0.5"}},
       {},
       {{kEqN, "Error"}, {kStatus, std::string(kRefused) + " A = ms-mt, so infinite n."}}},
      {{{kA, "1.0"}, {kMs, "0"}}, {}, {{kEqN, "    27"}, {kStatus, kMore}}}}},

    {4500, {{{}, {}, {{kEqN, "     7"}, {kStatus, kWarned}}}}},
    {4500, {{{{kA, "0.2"}}, {}, {{kEqN, "   163"}, {kStatus, kMoreProp}}}}},
    // equal proportions keep the coverage's half under Westlake
    {4500, {{{{kA, "0.2"}, {kType, "Westlake"}}, {}, {{kEqN, "   136"}, {kStatus, kMoreProp}}}}},
    {4500, {{{{kPs, "0"}}, {}, {{kPs, "0<ps<1"}, {kStatus, kRefused}}}}},
    {4500, {{{{kPt, "1"}}, {}, {{kPt, "0<pt<1"}, {kStatus, kRefused}}}}},
    {4500, {{{{kLevel, "1"}}, {}, {{kLevel, "0<Level<1"}, {kStatus, kRefused}}}}},
    {4500, {{{{kCoverage, "0"}}, {}, {{kCoverage, "0<Beta<1"}, {kStatus, kRefused}}}}},
    {4500, {{{{kA, "-1"}}, {}, {{kA, "A > 0"}, {kStatus, std::string(kRefused) + " A < ps-pt, so no n."}}}}},
    {4500, {{{{kPs, "x"}}, {}, {{kPs, "Error"}, {kStatus, kRefused}}}}},
    // a refused press keeps the n of the one before
    {4500,
     {{{{kA, "0.2"}}, {}, {{kEqN, "   163"}, {kStatus, kMoreProp}}},
      {{{kPs, "0"}}, {}, {{kPs, "0<ps<1"}, {kStatus, kRefused}}}}},
    // the range used up, or exceeded, by the difference
    {4500, {{{{kA, "0.1"}, {kPs, "0.6"}}, {}, {{kStatus, std::string(kRefused) + " A = ps-pt, so infinite n."}}}}},
    {4500,
     {{{{kA, "0.2"}, {kPs, "0.6"}, {kPt, "0.2"}}, {}, {{kStatus, std::string(kRefused) + " A < ps-pt, so no n."}}}}},
    // a range below 1e-15 counts as used up
    {4500, {{{{kA, "1e-16"}}, {}, {{kStatus, std::string(kRefused) + " A = ps-pt, so infinite n."}}}}},
};

// The R references (tools/refdata/power_dialogs.R). Where the library's normal quantile, an
// approximation good to about 4.5e-4, moves a z, two-proportion or equivalence result across a
// rounding step, the dialog shows what that documented quantile gives ("result"); R's exact
// quantile gives "exact", one step away.
std::vector<PressCase> TZReferences() {
    std::vector<PressCase> cases;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("power_dialogs.csv")) {
        const bool forPower = row.Text("solve") == "power";
        const std::string sides = row.Text("sides");
        const int side = sides == "L" ? kLeft : sides == "R" ? kRight : kTwoSided;
        Press p{{{kAlpha, row.Text("alpha")}, {kSd, row.Text("sd")}, {kDiff, row.Text("difference")}},
                {side, forPower ? kSolvePower : kSolveN},
                {{forPower ? kPower : kN, row.Text("result")}}};
        p.typed[forPower ? kN : kPower] = row.Text("given");
        cases.push_back({static_cast<int>(row.Number("template")), {p}});
    }
    return cases;
}

std::vector<PressCase> ProportionReferences() {
    std::vector<PressCase> cases;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("two_proportions_dialog.csv")) {
        const bool forPower = row.Text("solve") == "power";
        Press p{{{kP1, row.Text("p1")}, {kP2, row.Text("p2")}, {kPAlpha, row.Text("alpha")}},
                {forPower ? kSolvePower : kSolveN},
                {{forPower ? kPPower : kPN, row.Text("result")}}};
        p.typed[forPower ? kPN : kPPower] = row.Text("given");
        cases.push_back({2300, {p}});
    }
    return cases;
}

std::vector<PressCase> EquivalenceReferences() {
    std::vector<PressCase> cases;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("equivalence_dialogs.csv")) {
        const int templateId = static_cast<int>(row.Number("template"));
        Press p{{{kA, row.Text("a")},
                 {kLevel, row.Text("level")},
                 {kCoverage, row.Text("coverage")},
                 {kType, row.Text("type")}},
                {},
                {{kEqN, row.Text("n")}}};
        if (templateId == 4400) {
            p.typed[kStd] = row.Text("sd");
            p.typed[kMs] = row.Text("standard");
            p.typed[kMt] = row.Text("test");
            p.typed[kGroups] = row.Text("groups");
            p.shown[kStatus] = kMore;
            if (row.Text("groups") == "One") p.shown[kMt] = "0";
        } else {
            p.typed[kPs] = row.Text("standard");
            p.typed[kPt] = row.Text("test");
            p.shown[kStatus] = row.Number("warning") != 0 ? kWarned : kMoreProp;
        }
        cases.push_back({templateId, {p}});
    }
    return cases;
}

// R's exact quantile never lies more than one rounding step away from what the dialog shows.
TEST(PowerReferences, TheDocumentedQuantileMovesResultsByOneStepAtMost) {
    struct Table {
        const char *file;
        const char *column;
        double step;  // of the shown number
    };
    for (const Table &t : {Table{"power_dialogs.csv", "result", 0.001},
                           Table{"two_proportions_dialog.csv", "result", 0.001},
                           Table{"equivalence_dialogs.csv", "n", 1.0}}) {
        int moved = 0;
        for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable(t.file)) {
            const std::string shown = row.Text(t.column), exact = row.Text("exact");
            if (shown == exact) continue;
            ++moved;
            // A whole N is one step of 1; the power texts are thousandths.
            const double step = row.Text(t.column).find('.') == std::string::npos && t.step < 1.0 ? 1.0 : t.step;
            EXPECT_NEAR(std::strtod(shown.c_str(), nullptr), std::strtod(exact.c_str(), nullptr), step * 1.000001)
                << t.file << ": " << shown << " against " << exact;
        }
        EXPECT_GT(moved, 0) << t.file << ": the approximation moves no result here";
    }
}

class PowerPressTest : public ::testing::TestWithParam<PowerPressHarness::Kind> {
protected:
    PowerPressHarness harness_{GetParam()};
};

TEST_P(PowerPressTest, TAndZExamplesAndRules) {
    for (const PressCase &c : kTZPresses) harness_.Check(c);
}

TEST_P(PowerPressTest, TwoProportionsExamplesAndRules) {
    for (const PressCase &c : kProportionPresses) harness_.Check(c);
}

TEST_P(PowerPressTest, EquivalenceExamplesAndRules) {
    for (const PressCase &c : kEquivalencePresses) harness_.Check(c);
}

TEST_P(PowerPressTest, TAndZAgreeWithR) {
    for (const PressCase &c : TZReferences()) harness_.Check(c);
}

TEST_P(PowerPressTest, TwoProportionsAgreeWithR) {
    for (const PressCase &c : ProportionReferences()) harness_.Check(c);
}

TEST_P(PowerPressTest, EquivalenceAgreesWithR) {
    for (const PressCase &c : EquivalenceReferences()) harness_.Check(c);
}

// A result is a number, "+5000", or one of the failure texts; never "inf", "nan" or "Running".
bool IsResultText(const std::string &text) {
    if (text == "+5000" || text == "ERR: input" || text == "ERR: range" || text == "Overflow") return true;
    double value = 0.0;
    return ParseDouble(text.c_str(), value) == 0 && std::isfinite(value);
}

// Whatever the fields accept, a press ends and shows a result, huge or tiny inputs included.
TEST_P(PowerPressTest, ExtremeInputsGiveAResult) {
    const char *const extremes[] = {"1e300", "-1e300", "1e-300", "-1e-300", "1e6", "0.999999999"};
    struct Field {
        int templateId;
        int id;
        int resultId;
        int solve;
    };
    const Field fields[] = {
        {1900, kAlpha, kN, kSolveN},
        {1900, kPower, kN, kSolveN},
        {1900, kN, kPower, kSolvePower},
        {1900, kSd, kN, kSolveN},
        {1900, kDiff, kN, kSolveN},
        {1900, kDiff, kPower, kSolvePower},
        {2000, kN, kPower, kSolvePower},
        {2000, kDiff, kN, kSolveN},
        {2100, kN, kPower, kSolvePower},
        {2100, kDiff, kN, kSolveN},
        {2200, kSd, kPower, kSolvePower},
        {2300, kP1, kPN, kSolveN},
        {2300, kPPower, kPN, kSolveN},
        {2300, kPN, kPPower, kSolvePower},
        {2300, kPAlpha, kPN, kSolveN},
    };
    for (const Field &f : fields) {
        for (const char *extreme : extremes) {
            const PressCase c{f.templateId, {{{{f.id, extreme}}, {f.solve}, {}}}};
            const auto outcomes = harness_.Run(*testing::FindPowerMenuDialog(f.templateId), c.presses);
            ASSERT_EQ(outcomes.size(), 1u);
            EXPECT_TRUE(IsResultText(outcomes[0].after.at(f.resultId)))
                << f.templateId << " field " << f.id << " = " << extreme << ": [" << outcomes[0].after.at(f.resultId)
                << "]";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Power, PowerPressTest, ::testing::ValuesIn(PowerPressHarness::Kinds()), [](const auto &info) {
    return PowerPressHarness::Name(info.param);
});

// Buttons a program checked, several of one group at once: the last of the tested order wins.
TEST(PowerRadioButtons, TheLastCheckedButtonWins) {
    struct Case {
        int templateId;
        std::set<int> checked;
        int resultId;
        const char *result;
    };
    const Case cases[] = {
        {1900, {kLeft, kRight, kSolveN}, kN, "14"},     // Right over Left
        {1900, {kLeft, kTwoSided, kSolveN}, kN, "17"},  // 2-sided over both
        {1900, {kRight, kTwoSided, kSolveN}, kN, "17"},
        {1900, {kTwoSided, kSolvePower, kSolveN}, kN, "17"},  // N over Power
        {1900, {kTwoSided}, kN, "17"},                        // neither: N
        {1900, {kSolveN}, kN, "17"},                          // no side: 2-sided
        {2300, {kSolvePower, kSolveN}, kPPower, "0.8"},       // here Power over N
        {2300, {}, kPN, "474"},
    };
    for (const Case &c : cases) {
        const testing::PowerMenuDialog *dialog = testing::FindPowerMenuDialog(c.templateId);
        ASSERT_NE(dialog, nullptr);
        TextFields fields({{kAlpha, "0.05"}, {kPower, "0.80"}, {kN, "17"}, {kSd, "1.0"}, {kDiff, "1.0"}}, c.checked);
        if (c.templateId == 2300)
            fields =
                TextFields({{kP1, "0.95"}, {kP2, "0.9"}, {kPAlpha, "0.05"}, {kPN, "474"}, {kPPower, "0.8"}}, c.checked);
        dialog->press(fields);
        EXPECT_EQ(fields.TextOf(c.resultId), c.result) << c.templateId << " with " << c.checked.size() << " checked";
    }
}

}  // namespace
}  // namespace kelvor
