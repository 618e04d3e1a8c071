// Presses of the exact tests for one proportion (4100), on a table of texts and through the real
// dialog: the references from R in both modes, the rules and refusals, the sides as typed.
#include "kelvor/tests/press_test_support.h"
#include "kelvor/tests/test_forms.h"
#include "platform/system/crt_random.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvor {
namespace {

using testing::TestPressHarness;
using testing::Typed;

constexpr int kUmpu = 141;
constexpr int kStatus = 138;
const TestForm &kForm = forms::kExactOneProportion;
// Every result field, in the order of the control objects.
constexpr int kResults[] = {162, 108, 110, 109, 142, 136, 137, 139, 140, 143, 144, 145};

Typed Exact(const char *x,
            const char *n,
            const char *p0,
            const char *p1,
            const char *alpha,
            const char *sides,
            bool umpu = false) {
    Typed t{{{101, x}, {102, n}, {103, p0}, {104, p1}, {105, alpha}, {106, sides}}, {}};
    if (umpu) t.checked.insert(kUmpu);
    return t;
}

class ExactProportionPresses : public ::testing::TestWithParam<TestPressHarness::Kind> {
protected:
    FieldTexts Press(const Typed &typed) { return harness_.Press(kForm, typed); }
    TestPressHarness harness_{GetParam()};
};

// The rows of tools/refdata/exact_proportion.R; the seed is the random generator's before the
// press, which a randomised UMPU decision draws its deviate from.
TEST_P(ExactProportionPresses, AgreeWithR) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("exact_proportion_dialog.csv")) {
        SCOPED_TRACE(row.Describe());
        platform::crt_srand(static_cast<unsigned>(row.Number("seed")));
        const FieldTexts after = Press(Exact(row.Text("x").c_str(),
                                             row.Text("n").c_str(),
                                             row.Text("p0").c_str(),
                                             row.Text("p1").c_str(),
                                             row.Text("alpha").c_str(),
                                             row.Text("sides").c_str(),
                                             row.Number("umpu") == 1));
        const std::pair<int, const char *> shown[] = {
            {145, "phat"},
            {142, "delta"},
            {110, "pvalue"},
            {162, "decision"},
            {108, "size"},
            {109, "power"},
            {139, "lcv"},
            {143, "g1"},
            {140, "rcv"},
            {144, "g2"},
            {136, "lci"},
            {137, "uci"},
            {kStatus, "status"},
        };
        for (const auto &[id, column] : shown) EXPECT_EQ(after.at(id), row.Text(column)) << column;
        EXPECT_EQ(after.at(106), row.Text("sides"));
    }
}

// A refused input: the rule's text in its field, the status says so and every result is emptied,
// also those a press before had written.
TEST_P(ExactProportionPresses, ARefusedInputEmptiesTheResults) {
    struct Refusal {
        const char *what;
        Typed typed;
        int field;
        const char *shown;
    };
    const Refusal refusals[] = {
        {"x not whole", Exact("2.5", "10", "0.5", "0.4", "0.05", "Two"), 101, "x>0"},
        {"x below 0", Exact("-1", "10", "0.5", "0.4", "0.05", "Two"), 101, "x>0"},
        {"x no number", Exact("3a", "10", "0.5", "0.4", "0.05", "Two"), 101, "Error"},
        {"an empty N", Exact("3", "", "0.5", "0.4", "0.05", "Two"), 102, "N>=1"},
        {"N not whole", Exact("3", "10.5", "0.5", "0.4", "0.05", "Two"), 102, "N>=1"},
        {"N past the bound", Exact("3", "1e16", "0.5", "0.4", "0.05", "Two", true), 102, "N<=1e7"},
        {"N just past it", Exact("3", "10000001", "0.5", "0.4", "0.05", "Left"), 102, "N<=1e7"},
        {"p0 at 1", Exact("3", "10", "1", "0.4", "0.05", "Two"), 103, "0<p0<1"},
        {"p1 at 0", Exact("3", "10", "0.5", "0", "0.05", "Two"), 104, "0<p1<1"},
        {"alpha at 1", Exact("3", "10", "0.5", "0.4", "1", "Right"), 105, "0<a<1"},
        {"x above N", Exact("12", "10", "0.5", "0.4", "0.05", "Two"), 101, "12"},  // the engine's own rule
    };
    for (Refusal r : refusals) {
        SCOPED_TRACE(r.what);
        for (int id : kResults) r.typed.texts[id] = "9.9";
        const FieldTexts after = Press(r.typed);
        EXPECT_EQ(after.at(r.field), r.shown);
        EXPECT_EQ(after.at(kStatus), "There was an input error");
        for (int id : kResults) EXPECT_EQ(after.at(id), "") << "field " << id;
    }
}

// Only the first letter of the sides counts; any other text is two-sided and reads "Two" after.
TEST_P(ExactProportionPresses, TheSidesByTheirFirstLetter) {
    const FieldTexts lower = Press(Exact("3", "10", "0.5", "0.4", "0.05", "left"));
    EXPECT_EQ(lower.at(110), "0.1719");
    EXPECT_EQ(lower.at(137), "------");
    const FieldTexts upper = Press(Exact("3", "10", "0.5", "0.4", "0.05", "Rx"));
    EXPECT_EQ(upper.at(110), "0.9453");
    EXPECT_EQ(upper.at(136), "------");
    for (const char *other : {"x", "", "Two"}) {
        const FieldTexts two = Press(Exact("4", "10", "0.5", "0.4", "0.05", other));
        EXPECT_EQ(two.at(106), "Two") << '"' << other << '"';
        EXPECT_EQ(two.at(110), "0.7539") << '"' << other << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(ExactProportion,
                         ExactProportionPresses,
                         ::testing::ValuesIn(TestPressHarness::Kinds()),
                         [](const auto &info) { return TestPressHarness::Name(info.param); });

}  // namespace
}  // namespace kelvor
