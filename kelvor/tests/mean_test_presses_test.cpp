// Presses of the z and t test dialogs of means (2400, 2500, 2600, 2700), on a table of texts and
// through the real dialogs: their worked examples, rules and refusals, the sides and variances
// lists, the references from R, and a library failure never shown as a probability.
#include "kelvor/fields/text_variant_call.h"
#include "kelvor/tests/press_test_support.h"
#include "kelvor/tests/test_forms.h"
#include "ormund.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor {
namespace {

using testing::TestPressHarness;
using testing::Typed;

// One row of the example tables. `want` need not name every field: Check looks only at those
// listed, so a field that a press changes unexpectedly goes unseen unless its row lists it. `form`
// points at one of the global form constants and is not owned.
struct Press {
    const char *what;
    const TestForm *form;
    Typed typed;
    FieldTexts want;  // the fields the press must leave showing these texts
};

// GoogleTest finds this overload by argument-dependent lookup when Check prints a press; without
// it the trace would show the raw bytes of the struct.
void PrintTo(const Press &p, std::ostream *os) { *os << p.form->templateId << ": " << p.what; }

// The inputs of the one-sample dialogs.
Typed OneSample(const char *mean, const char *sd, const char *n, const char *c, const char *alpha, const char *sides) {
    return {{{101, mean}, {102, sd}, {103, n}, {104, c}, {105, alpha}, {106, sides}}, {}};
}

// The inputs of the two-sample dialogs; `variances` only for the t dialog.
Typed TwoSample(const char *m1,
                const char *s1,
                const char *n1,
                const char *m2,
                const char *s2,
                const char *n2,
                const char *c,
                const char *alpha,
                const char *sides,
                const char *variances = nullptr) {
    // The ids do not follow the arguments to the end: alpha goes to 116 and sides to 115, while
    // the one-sample dialogs keep them in 105 and 106.
    Typed t{{{101, m1}, {102, s1}, {103, n1}, {104, m2}, {105, s2}, {106, n2}, {114, c}, {116, alpha}, {115, sides}},
            {}};
    // Null leaves field 121 out altogether, as the z dialog needs. An empty string is another
    // case: it is typed as it stands, and the row for the unknown variances text relies on that.
    if (variances != nullptr) t.texts[121] = variances;
    return t;
}

// A press whose texts typed before stand for the results a press before it had shown.
Typed After(Typed typed, const FieldTexts &shownBefore) {
    // Assignment replaces a text of the same id, so `shownBefore` must hold result fields alone;
    // the id of an input in it would overwrite what the case types.
    for (const auto &[id, text] : shownBefore) typed.texts[id] = text;
    return typed;
}

// These are addresses only, so the tables below can take them at start-up whatever the order in
// which the forms are initialized; a form is first read when a test runs.
const TestForm *const kZ1 = &forms::kOneSampleZ;
const TestForm *const kT1 = &forms::kOneSampleT;
const TestForm *const kT2 = &forms::kTwoSampleT;
const TestForm *const kZ2 = &forms::kTwoSampleZ;

// Statistic, standard error and difference as an earlier press could have left them. The refused
// inputs would not give these values (mean 1 less constant 0 is 1, not 9), so a press that
// recomputed them would be caught. The p-value and the power are absent because a refusal
// overwrites them. Keep this above kExamples, which copies it during its own initialization.
const FieldTexts kPriorOneSample = {{107, "  9.0000"}, {108, "  9.0000"}, {113, "  9.0000"}};

// What a refused press shows: the field's own text, "Error" in the p-value and the power, and
// the results of the press before it.
FieldTexts Refused(FieldTexts field, const FieldTexts &prior = {}) {
    // insert never replaces an id that is already there, so the order decides: the text of the
    // case comes first, then "Error", and `prior` only fills in what is left.
    field.insert({{109, "Error"}, {110, "Error"}});
    field.insert(prior.begin(), prior.end());
    return field;
}

// The worked example by hand: the standard error is 2 / sqrt(16) = 0.5 and the statistic (10.5 -
// 10) / 0.5 = 1. Two-sided, that is 0.3173 from the normal and 0.3332 from t with 15 degrees of
// freedom; to the right alone the normal gives 0.1587. Texts are compared whole, so the leading
// blanks of a padded number are part of what a row expects.
const Press kExamples[] = {
    {"worked example",
     kZ1,
     OneSample("10.5", "2", "16", "10", "0.05", "Two"),
     {{107, "  1.0000"}, {108, "  0.5000"}, {110, "0.3173"}, {109, "0.1700"}, {113, "  0.5000"}, {106, "Two"}}},
    {"worked example",
     kT1,
     OneSample("10.5", "2", "16", "10", "0.05", "Two"),
     {{107, "  1.0000"}, {108, "  0.5000"}, {110, "0.3332"}, {109, "0.1551"}, {113, "  0.5000"}}},
    {"N 2 is one degree of freedom",
     kT1,
     OneSample("0.3", "1.7", "2", "0", "0.05", "Two"),
     {{103, "2"}, {107, "  0.2496"}}},
    {"a negative constant", kZ1, OneSample("-3", "1", "4", "-3.5", "0.05", "Two"), {{107, "  1.0000"}}},
    {"lower-case sides", kZ1, OneSample("10.5", "2", "16", "10", "0.05", "right"), {{110, "0.1587"}, {106, "right"}}},
    {"an unknown sides text is two-sided",
     kZ1,
     OneSample("10.5", "2", "16", "10", "0.05", "x"),
     {{110, "0.3173"}, {106, "Two"}}},
    {"no sides text is two-sided",
     kT1,
     OneSample("10.5", "2", "16", "10", "0.05", ""),
     {{110, "0.3332"}, {106, "Two"}}},
    {"\"t\" is two-sided and reads \"Two\" after",
     kT1,
     OneSample("10.5", "2", "16", "10", "0.05", "t"),
     {{110, "0.3332"}, {106, "Two"}}},
    // refusals: "Error" into the p-value and the power, the other results as they were
    {"N 1",
     kZ1,
     After(OneSample("1", "1", "1", "0", "0.05", "Two"), kPriorOneSample),
     Refused({{103, "N>1"}}, kPriorOneSample)},
    {"N 0",
     kT1,
     After(OneSample("1", "1", "0", "0", "0.05", "Two"), kPriorOneSample),
     Refused({{103, "N>1"}}, kPriorOneSample)},
    {"N 2.5",
     kZ1,
     After(OneSample("1", "1", "2.5", "0", "0.05", "Two"), kPriorOneSample),
     Refused({{103, "N>1"}}, kPriorOneSample)},
    {"alpha 1",
     kT1,
     After(OneSample("1", "1", "5", "0", "1", "Two"), kPriorOneSample),
     Refused({{105, "0<a<1"}}, kPriorOneSample)},
    {"alpha 0", kZ1, OneSample("1", "1", "5", "0", "0", "Two"), Refused({{105, "0<a<1"}})},
    {"an empty alpha breaks its rule", kT1, OneSample("1", "1", "5", "0", "", "Two"), Refused({{105, "0<a<1"}})},
    {"sd 0", kZ1, OneSample("1", "0", "5", "0", "0.05", "Two"), Refused({{102, "Std>0"}})},
    {"an empty sd breaks its rule", kT1, OneSample("1", "", "5", "0", "0.05", "Two"), Refused({{102, "Std>0"}})},
    {"an empty mean", kZ1, OneSample("", "1", "5", "0", "0.05", "Two"), Refused({{101, "Error"}})},
    {"a constant that is no number", kT1, OneSample("1", "1", "5", "1x", "0.05", "Two"), Refused({{104, "Error"}})},
    {"every rule at once",
     kT1,
     OneSample("", "-1", "1.5", "", "2", "Left"),
     Refused({{101, "Error"}, {102, "Std>0"}, {103, "N>1"}, {104, "Error"}, {105, "0<a<1"}, {106, "Left"}})},
};

// Beyond the one-sample results these are the F ratio (117), its degrees of freedom (118, 119) and
// p-value (120), and the degrees of freedom of the t test (123). None of the ids is an input of
// TwoSample, so After cannot disturb what a case types. It too must precede the table that copies
// it.
const FieldTexts kPriorTwoSample = {{107, "  9.0000"},
                                    {108, "  9.0000"},
                                    {113, "  9.0000"},
                                    {117, "  9.0000"},
                                    {118, "    9"},
                                    {119, "    9"},
                                    {120, "  9.0000"},
                                    {123, "       9"}};

// By hand, equal variances: the pooled variance is (9*4 + 11*9) / 20 = 6.75, the standard error
// sqrt(6.75 * (1/10 + 1/12)) = 1.1124 and the statistic 2 / 1.1124 = 1.7979. Unequal: sqrt(4/10 +
// 9/12) = 1.0724, with 19.2 degrees of freedom. The z dialog expects the pooled standard error as
// well. The F ratio puts the larger variance on top, 9/4 = 2.25, so group 2's 11 degrees of
// freedom come first there.
const Press kTwoSampleExamples[] = {
    {"worked example, equal variances",
     kT2,
     TwoSample("10", "2", "10", "8", "3", "12", "0", "0.05", "Two", "equal"),
     {{108, "  1.1124"},
      {107, "  1.7979"},
      {110, "0.0873"},
      {123, "      20"},
      {117, "  2.2500"},
      {118, "   11"},
      {119, "    9"},
      {113, "  2.0000"}}},
    {"worked example, unequal variances",
     kT2,
     TwoSample("10", "2", "10", "8", "3", "12", "0", "0.05", "Two", "unequal"),
     {{108, "  1.0724"}, {107, "  1.8650"}, {123, "    19.2"}, {110, "0.0775"}, {121, "unequal"}}},
    {"worked example",
     kZ2,
     TwoSample("10", "2", "10", "8", "3", "12", "0", "0.05", "Two"),
     {{108, "  1.1124"}, {107, "  1.7979"}, {110, "0.0722"}, {109, "0.4360"}}},
    {"two groups of 2", kT2, TwoSample("2", "1", "2", "1", "1", "2", "0", "0.05", "Two", "equal"), {{123, "       2"}}},
    {"\"Unequal\" with a capital is the equal test and the list reads \"equal\" after",
     kT2,
     TwoSample("10", "2", "10", "8", "3", "12", "0", "0.05", "Two", "Unequal"),
     {{108, "  1.1124"}, {123, "      20"}, {121, "equal"}}},
    {"an unknown variances text is equal",
     kT2,
     TwoSample("10", "2", "10", "8", "3", "12", "0", "0.05", "Two", ""),
     {{108, "  1.1124"}, {121, "equal"}}},
    {"equal standard deviations: group 1's degrees of freedom first",
     kT2,
     TwoSample("7", "2", "8", "9", "2", "12", "0", "0.05", "Two", "equal"),
     {{117, "  1.0000"}, {118, "    7"}, {119, "   11"}}},
    {"equal standard deviations and sizes",
     kT2,
     TwoSample("3.2", "0.8", "20", "3.1", "0.8", "20", "0", "0.05", "Two", "equal"),
     {{117, "  1.0000"}, {120, "  1.0000"}}},
    {"the constant enters the difference",
     kZ2,
     TwoSample("10", "2", "10", "8", "3", "12", "2", "0.05", "Two"),
     {{113, "  0.0000"}, {107, "  0.0000"}, {110, "1.0000"}}},
    {"n1 1",
     kT2,
     After(TwoSample("10", "2", "1", "8", "3", "12", "0", "0.05", "Two", "equal"), kPriorTwoSample),
     Refused({{103, "N>1"}}, kPriorTwoSample)},
    {"sd 2 empty", kZ2, TwoSample("10", "2", "10", "8", "", "12", "0", "0.05", "Two"), Refused({{105, "Std>0"}})},
    {"n2 2.5", kZ2, TwoSample("10", "2", "10", "8", "3", "2.5", "0", "0.05", "Two"), Refused({{106, "N>1"}})},
    {"mean 2 no number",
     kT2,
     TwoSample("10", "2", "10", "8e", "3", "12", "0", "0.05", "Two", "equal"),
     Refused({{104, "Error"}})},
    {"alpha 1", kZ2, TwoSample("10", "2", "10", "8", "3", "12", "0", "1", "Two"), Refused({{116, "0<a<1"}})},
    {"the lists are read on a refused press too",
     kT2,
     TwoSample("10", "2", "10", "8", "3", "12", "", "0.05", "x", "U"),
     Refused({{114, "Error"}, {115, "Two"}, {121, "equal"}})},
};

// GoogleTest builds the fixture anew for each test and kind, so tests do not share a harness, but
// all presses within one test do.
class MeanTestPresses : public ::testing::TestWithParam<TestPressHarness::Kind> {
protected:
    // EXPECT rather than ASSERT, so that one wrong field does not hide the others of its row. at()
    // throws for an id that is not among the returned texts, which ends the test as a failure.
    void Check(const Press &p) {
        SCOPED_TRACE(::testing::PrintToString(p));
        const FieldTexts after = harness_.Press(*p.form, p.typed);
        for (const auto &[id, text] : p.want) EXPECT_EQ(after.at(id), text) << "field " << id;
    }
    TestPressHarness harness_{GetParam()};
};

TEST_P(MeanTestPresses, ExamplesRulesAndRefusals) {
    for (const Press &p : kExamples) Check(p);
    for (const Press &p : kTwoSampleExamples) Check(p);
}

// The rows of tools/refdata/test_dialogs.R.
TEST_P(MeanTestPresses, AgreeWithR) {
    const testsupport::ReferenceTable table = testsupport::ReadReferenceTable("mean_tests.csv");
    for (const testsupport::ReferenceRow &row : table) {
        SCOPED_TRACE(row.Describe());
        const int templateId = static_cast<int>(row.Number("template"));
        // Any number not matched falls through to kZ2, so the assertion after it is what stops a
        // row with an unknown template from being checked against the wrong dialog.
        const TestForm *form = templateId == 2400 ? kZ1 : templateId == 2500 ? kT1 : templateId == 2600 ? kT2 : kZ2;
        ASSERT_EQ(form->templateId, templateId);
        Typed typed;
        // The reference columns are compared as texts, not within a tolerance: rounding and
        // padding must agree with the dialog's fields to the character.
        FieldTexts want = {{107, row.Text("statistic")},
                           {108, row.Text("se")},
                           {110, row.Text("p")},
                           {109, row.Text("power")},
                           {113, row.Text("delta")}};
        if (templateId < 2600) {
            typed = OneSample(row.Text("m1").c_str(),
                              row.Text("s1").c_str(),
                              row.Text("n1").c_str(),
                              row.Text("c").c_str(),
                              row.Text("alpha").c_str(),
                              row.Text("sides").c_str());
        } else {
            typed = TwoSample(row.Text("m1").c_str(),
                              row.Text("s1").c_str(),
                              row.Text("n1").c_str(),
                              row.Text("m2").c_str(),
                              row.Text("s2").c_str(),
                              row.Text("n2").c_str(),
                              row.Text("c").c_str(),
                              row.Text("alpha").c_str(),
                              row.Text("sides").c_str());
            // Only the t dialog has the variances list and the F test, so these columns are read
            // for 2600 alone. TwoSample was called without variances, hence the list is typed
            // here.
            if (templateId == 2600) {
                typed.texts[121] = row.Text("variances");
                want.insert({{123, row.Text("df")},
                             {117, row.Text("f")},
                             {118, row.Text("fdf1")},
                             {119, row.Text("fdf2")},
                             {120, row.Text("fp")}});
            }
        }
        const FieldTexts after = harness_.Press(*form, typed);
        for (const auto &[id, text] : want) EXPECT_EQ(after.at(id), text) << "field " << id;
    }
}

// The library fails where these presses take it; each case first makes sure it still does.
bool NctFails(double t, double df, double delta) { return !CallTextVariant(Nct, t, df, delta); }
// Asks the library directly. TBelow would hide the failure, since it falls back on the normal from
// kNormalLimitDf degrees of freedom on.
bool ProbtFails(double t, double df) { return !CallTextVariant(Probt, t, df); }
bool ProbtiFails(double p, double df) { return !CallTextVariant(Probti, p, df); }
bool ProbfFails(double f, double df1, double df2) { return !CallTextVariant(Probf, f, df1, df2); }

// t = 400000 lies far beyond any critical value: the power is 1 to the right and 0 to the left,
// where the non-central t gives up.
TEST_P(MeanTestPresses, APowerFarBeyondTheCriticalValueIsItsLimit) {
    // The statistic is 10 / (0.0001 / sqrt(16)) = 400000, and 1.753 is the one-sided 5% critical
    // value of t with 15 degrees of freedom. As 4e5 exceeds 1000 * 1.753, NoncentralTBelow answers
    // 0 there, which makes the power to the right 1 - 0. If the library answered itself, the test
    // would no longer reach that limit, so it stops.
    ASSERT_TRUE(NctFails(1.753, 15.0, 4e5)) << "nct answers there now: take a larger statistic";
    const struct {
        const char *sides;
        const char *power;
    } cases[] = {{"Right", "1.0000"}, {"Two", "1.0000"}, {"Left", "0.0000"}};
    for (const auto &c : cases) {
        const FieldTexts after = harness_.Press(*kT1, OneSample("10", "0.0001", "16", "0", "0.05", c.sides));
        EXPECT_EQ(after.at(107), "400000.0000") << c.sides;
        EXPECT_EQ(after.at(109), c.power) << c.sides;
    }
}

// With 1e11 - 1 degrees of freedom the t distribution is the normal's: p from the normal limit,
// but the t quantile fails, so the power shows "Error" rather than a power from a quantile of 1.
TEST_P(MeanTestPresses, AFailedTDistributionIsNoProbability) {
    ASSERT_TRUE(ProbtFails(-1.0, 1e11 - 1.0)) << "probt answers there now: take more degrees of freedom";
    // 0.025 is half of alpha, the tail of a two-sided test. TQuantile has no normal limit to fall
    // back on, so this failure reaches the dialog, unlike the one above.
    ASSERT_TRUE(ProbtiFails(0.025, 1e11 - 1.0));
    // The standard deviation is chosen for a standard error of 158113.88 / sqrt(1e11) = 0.5, which
    // gives the statistic 1 of the worked example and so its normal p-value, 0.3173.
    const Typed typed = OneSample("10.5", "158113.88", "1e11", "10", "0.05", "Two");
    const FieldTexts t = harness_.Press(*kT1, typed);
    EXPECT_EQ(t.at(107), "  1.0000");
    EXPECT_EQ(t.at(110), "0.3173");
    EXPECT_EQ(t.at(109), "Error");
    EXPECT_EQ(harness_.Press(*kZ1, typed).at(110), "0.3173");
}

// Group 1 has the larger variance, so its 1e11 - 1 degrees of freedom come first and 9 second, the
// order probed here. The ratio 9/4 needs no library call and still shows; only its p-value turns
// to "Error".
TEST_P(MeanTestPresses, AFailedFTestIsNoProbability) {
    ASSERT_TRUE(ProbfFails(2.25, 1e11 - 1.0, 9.0)) << "probf answers there now: take more degrees of freedom";
    const FieldTexts after =
        harness_.Press(*kT2, TwoSample("10", "3", "1e11", "8", "2", "10", "0", "0.05", "Two", "equal"));
    EXPECT_EQ(after.at(117), "  2.2500");
    EXPECT_EQ(after.at(120), "Error");
}

// Without this the TEST_P bodies would have no kinds to run on. The lambda supplies the last part
// of each test's name, so Name must give every kind a different one.
INSTANTIATE_TEST_SUITE_P(ZAndT, MeanTestPresses, ::testing::ValuesIn(TestPressHarness::Kinds()), [](const auto &info) {
    return TestPressHarness::Name(info.param);
});

}  // namespace
}  // namespace kelvor
