// Presses of the dialogs of the tests on proportions (4300 one sample, 4200 two samples), on a
// table of texts and through the real dialogs: their worked examples, rules and refusals, the
// warnings of the status lines, the limits by the sides, and the references from R.
#include "kelvor/tests/press_test_support.h"
#include "kelvor/tests/test_forms.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvor {
namespace {

using testing::TestPressHarness;
using testing::Typed;

// The id of the correction's check box differs between the two dialogs.
constexpr int kOneCorrection = 141;
constexpr int kTwoCorrection = 149;
// A copy of the form's own text: a change of the wording has to be made in both places.
const char *const kSmallCounts =
    "Either n*p0 < 5 or n*(1-p0) < 5, so test assumptions may not be satisfied. You may wish to use the exact test.";

// Maps the inputs to the control ids of template 4300. The same numbers mean other things in
// template 4200: 104 is p1 here but p2 there, and 106 is the sides here but n2 there.
Typed OneSample(const char *p,
                const char *n,
                const char *p0,
                const char *p1,
                const char *alpha,
                const char *sides,
                bool corrected = false) {
    Typed t{{{101, p}, {102, n}, {103, p0}, {104, p1}, {105, alpha}, {106, sides}}, {}};
    if (corrected) t.checked.insert(kOneCorrection);
    return t;
}

Typed TwoSample(const char *p1,
                const char *n1,
                const char *p2,
                const char *n2,
                const char *c,
                const char *alpha,
                const char *sides,
                bool corrected = false) {
    // The ids of template 4200, where 114 is the constant c and the sides are at 147.
    Typed t{{{101, p1}, {103, n1}, {104, p2}, {106, n2}, {114, c}, {116, alpha}, {147, sides}}, {}};
    if (corrected) t.checked.insert(kTwoCorrection);
    return t;
}

// Lays further texts over the typed ones, replacing a text already given for the same id. It works
// on its own copy, so the caller's inputs stay as they were.
Typed With(Typed typed, const FieldTexts &before) {
    for (const auto &[id, text] : before) typed.texts[id] = text;
    return typed;
}

// One row: the form, what is typed into it, and the texts wanted after the press. Fields left out
// of want are not compared. The description is a borrowed pointer and has to outlive the row.
struct Press {
    const char *what;
    const TestForm *form;
    Typed typed;
    FieldTexts want;
};

// GoogleTest finds this by overload when it prints a row, so a failure is headed by, for example,
// "4300: p 0" and not by the bytes of the struct.
void PrintTo(const Press &p, std::ostream *os) { *os << p.form->templateId << ": " << p.what; }

const TestForm *const kOne = &forms::kOneProportion;
const TestForm *const kTwo = &forms::kTwoProportions;

// Results as if shown by an earlier press, with values the refused rows would not produce, so that
// an overwritten field is noticed. The power and the p-value are missing because a refusal
// replaces them with "Error".
const FieldTexts kPriorOne = {
    {139, "  9.0000"}, {108, "  9.0000"}, {162, "  9.0000"}, {136, "0.9000"}, {137, "0.9000"}, {138, "status"}};

// Wants the given text in the faulty field, "Error" in the power and the p-value, and the earlier
// results untouched. Its rows therefore have to type kPriorOne as well; otherwise those fields
// would still be empty from the set-up.
FieldTexts RefusedOne(FieldTexts field) {
    field.insert({{109, "Error"}, {110, "Error"}});
    field.insert(kPriorOne.begin(), kPriorOne.end());
    return field;
}

// Template 4200 refuses differently: its results are wanted empty, and the refusal is told in the
// status line, 136, after the text that an accepted press shows there too.
FieldTexts RefusedTwo(FieldTexts field) {
    for (int id : {107, 108, 110, 109, 137, 138, 139}) field.insert({id, ""});
    field.insert({136, "Input more data. Input Error"});
    return field;
}

// Texts are compared exactly, padding included. The rows copy kPriorOne while they are
// initialised, so it has to stay defined above them. In the two-sample example the pooled p is
// 0.4, which gives the standard error 0.1095 and the statistic 0.2 / 0.1095 = 1.826. The limits
// use the unpooled error 0.1072: 0.2 ± 1.96 * 0.1072 gives -0.0102 and 0.4102. The correction,
// 0.025 for two samples of 40, takes the difference to 0.175 and widens the limits by as much on
// both sides.
const Press kPresses[] = {
    {"worked example",
     kOne,
     OneSample("0.6", "50", "0.5", "0.6", "0.05", "Two"),
     {{139, "  1.4142"},
      {108, "  0.0707"},
      {110, "0.1573"},
      {109, "0.2890"},
      {162, "  0.1000"},
      {136, "0.4642"},
      {137, "0.7358"},
      {138, ""}}},
    {"worked example with the correction",
     kOne,
     OneSample("0.6", "50", "0.5", "0.6", "0.05", "Two", true),
     {{139, "  1.2728"}, {162, "  0.0900"}, {110, "0.2031"}, {136, "0.4520"}, {137, "0.7327"}, {141, "1"}}},
    {"few expected successes warn",
     kOne,
     OneSample("0.6", "8", "0.5", "0.6", "0.05", "Two"),
     {{138, kSmallCounts}, {110, "0.5716"}}},
    {"enough of them empty the status line",
     kOne,
     With(OneSample("0.6", "50", "0.5", "0.6", "0.05", "Two"), {{138, kSmallCounts}}),
     {{138, ""}}},
    {"left: the lower limit alone",
     kOne,
     OneSample("0.6", "50", "0.5", "0.6", "0.05", "Left"),
     {{137, "------"}, {110, "0.9214"}}},
    {"right: the upper limit alone", kOne, OneSample("0.6", "50", "0.5", "0.6", "0.05", "Right"), {{136, "------"}}},
    // the square root of the score limits has no real value this close to an end
    {"p within 1/(2N) of 0", kOne, OneSample("0.01", "10", "0.5", "0.3", "0.1", "Left", true), {{136, "0.0000"}}},
    {"p within 1/(2N) of 1", kOne, OneSample("0.99", "10", "0.5", "0.7", "0.1", "Right", true), {{137, "1.0000"}}},
    {"a difference below the correction is left as it is",
     kOne,
     OneSample("0.503", "100", "0.5", "0.55", "0.05", "Two", true),
     {{162, "  0.0030"}}},
    {"N 1 is accepted", kOne, OneSample("0.5", "1", "0.5", "0.6", "0.05", "Two"), {{102, "1"}, {108, "  0.5000"}}},
    {"p 0", kOne, With(OneSample("0", "50", "0.5", "0.6", "0.05", "Two"), kPriorOne), RefusedOne({{101, "0<p<1"}})},
    {"N 0.5", kOne, With(OneSample("0.5", "0.5", "0.5", "0.6", "0.05", "Two"), kPriorOne), RefusedOne({{102, "N>=1"}})},
    {"N 2.5", kOne, With(OneSample("0.5", "2.5", "0.5", "0.6", "0.05", "Two"), kPriorOne), RefusedOne({{102, "N>=1"}})},
    {"p0 1", kOne, With(OneSample("0.5", "50", "1", "0.6", "0.05", "Two"), kPriorOne), RefusedOne({{103, "0<p0<1"}})},
    {"p1 0", kOne, With(OneSample("0.5", "50", "0.5", "0", "0.05", "Two"), kPriorOne), RefusedOne({{104, "0<p1<1"}})},
    {"an empty p0 keeps its start, which passes",
     kOne,
     With(OneSample("0.5", "50", "", "0.6", "0.05", "Two"), kPriorOne),
     RefusedOne({{103, "Error"}})},
    {"an empty p1",
     kOne,
     With(OneSample("0.5", "50", "0.5", "", "0.05", "Two"), kPriorOne),
     RefusedOne({{104, "Error"}})},
    {"an empty p breaks its rule",
     kOne,
     With(OneSample("", "50", "0.5", "0.6", "0.05", "Two"), kPriorOne),
     RefusedOne({{101, "0<p<1"}})},
    {"an empty alpha",
     kOne,
     With(OneSample("0.5", "50", "0.5", "0.6", "", "Two"), kPriorOne),
     RefusedOne({{105, "0<a<1"}})},
    {"sides read by their first character",
     kOne,
     OneSample("0.6", "50", "0.5", "0.6", "0.05", "lower"),
     {{106, "lower"}, {137, "------"}}},
    {"an unknown sides text is two-sided",
     kOne,
     OneSample("0.6", "50", "0.5", "0.6", "0.05", "?"),
     {{106, "Two"}, {110, "0.1573"}}},

    {"worked example",
     kTwo,
     TwoSample("0.5", "40", "0.3", "40", "0", "0.05", "Two"),
     {{107, " 1.826"},
      {108, "0.1095"},
      {110, "0.0679"},
      {109, "0.4450"},  // 0.4460 with an exact normal quantile
      {139, " 0.200"},
      {137, "-0.0102"},
      {138, "0.4102"},
      {136, "Input more data. "}}},
    {"worked example with the correction",
     kTwo,
     TwoSample("0.5", "40", "0.3", "40", "0", "0.05", "Two", true),
     {{107, " 1.598"}, {139, " 0.175"}, {137, "-0.0352"}, {138, "0.4352"}}},
    {"left: the lower limit alone", kTwo, TwoSample("0.5", "40", "0.3", "40", "0", "0.05", "Left"), {{138, "----"}}},
    {"right: the upper limit alone", kTwo, TwoSample("0.5", "40", "0.3", "40", "0", "0.05", "Right"), {{137, "----"}}},
    {"the constant does not enter the limits",
     kTwo,
     TwoSample("0.5", "40", "0.3", "40", "0.2", "0.05", "Two"),
     {{139, " 0.000"}, {137, "-0.0102"}, {138, "0.4102"}}},
    {"a difference below the correction is left as it is",
     kTwo,
     TwoSample("0.5", "40", "0.49", "40", "0", "0.05", "Two", true),
     {{139, " 0.010"}, {137, "-0.2092"}}},
    {"c 1", kTwo, TwoSample("0.5", "40", "0.3", "40", "1", "0.05", "Two"), RefusedTwo({{114, "-1<c<1"}})},
    {"c -1", kTwo, TwoSample("0.5", "40", "0.3", "40", "-1", "0.05", "Two"), RefusedTwo({{114, "-1<c<1"}})},
    {"n1 1", kTwo, TwoSample("0.5", "1", "0.3", "40", "0", "0.05", "Two"), RefusedTwo({{103, "N>1"}})},
    {"an empty c keeps its start, which passes",
     kTwo,
     TwoSample("0.5", "40", "0.3", "40", "", "0.05", "Two"),
     RefusedTwo({{114, "Error"}})},
    {"p2 1", kTwo, TwoSample("0.5", "40", "1", "40", "0", "0.05", "Two"), RefusedTwo({{104, "0<p<1"}})},
    {"an empty n2", kTwo, TwoSample("0.5", "40", "0.3", "", "0", "0.05", "Two"), RefusedTwo({{106, "N>1"}})},
    {"alpha 0", kTwo, TwoSample("0.5", "40", "0.3", "40", "0", "0", "Two"), RefusedTwo({{116, "0<a<1"}})},
};

// Runs its tests once for each kind of harness, so the table of texts and the real dialog have to
// give the same results.
class ProportionTestPresses : public ::testing::TestWithParam<TestPressHarness::Kind> {
protected:
    void Check(const Press &p) {
        // Names the row in the failures below; without it a failure would tell the field but not
        // the press.
        SCOPED_TRACE(::testing::PrintToString(p));
        const FieldTexts after = harness_.Press(*p.form, p.typed);
        // at() throws for an id that the form does not list among its controls, so a field has to
        // be in kControls before a row can ask for it. A mismatch does not stop the loop: the
        // remaining fields are still compared.
        for (const auto &[id, text] : p.want) EXPECT_EQ(after.at(id), text) << "field " << id;
    }
    TestPressHarness harness_{GetParam()};
};

// The rows do not depend on their order, as each press starts from fresh fields or a new dialog.
TEST_P(ProportionTestPresses, ExamplesRulesAndRefusals) {
    for (const Press &p : kPresses) Check(p);
}

// The rows of tools/refdata/test_dialogs.R.
TEST_P(ProportionTestPresses, AgreeWithR) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("proportion_tests.csv")) {
        const bool corrected = row.Text("corrected") == "1";
        // Any template number other than 4300 is taken as the two-sample test.
        const bool one = row.Number("template") == 4300;
        Press p{"", one ? kOne : kTwo, {}, {}};
        // Kept in a local because p.what only points into it and is read later, in Check.
        const std::string describe = row.Describe();
        p.what = describe.c_str();
        if (one) {
            // The table shares its columns between the two tests: for one sample, p1 holds the
            // observed p, p2 holds p0, and alt holds the alternative p1.
            p.typed = OneSample(row.Text("p1").c_str(),
                                row.Text("n1").c_str(),
                                row.Text("p2").c_str(),
                                row.Text("alt").c_str(),
                                row.Text("alpha").c_str(),
                                row.Text("sides").c_str(),
                                corrected);
            // All eight results are compared, the status included, so the reference table has to
            // hold them as the dialog shows them, with the same padding and decimals.
            p.want = {{139, row.Text("statistic")},
                      {108, row.Text("se")},
                      {110, row.Text("p")},
                      {109, row.Text("power")},
                      {162, row.Text("delta")},
                      {136, row.Text("lower")},
                      {137, row.Text("upper")},
                      {138, row.Text("status")}};
        } else {
            // Here p1 and p2 are the two observed proportions, and c is the constant their
            // difference is tested against.
            p.typed = TwoSample(row.Text("p1").c_str(),
                                row.Text("n1").c_str(),
                                row.Text("p2").c_str(),
                                row.Text("n2").c_str(),
                                row.Text("c").c_str(),
                                row.Text("alpha").c_str(),
                                row.Text("sides").c_str(),
                                corrected);
            // The ids shift against the one-sample form: 136 is the status here and the lower
            // limit there, 138 the upper limit here and the status there.
            p.want = {{107, row.Text("statistic")},
                      {108, row.Text("se")},
                      {110, row.Text("p")},
                      {109, row.Text("power")},
                      {139, row.Text("delta")},
                      {137, row.Text("lower")},
                      {138, row.Text("upper")},
                      {136, row.Text("status")}};
        }
        Check(p);
    }
}

// The name function ends the test names in "Texts" or "Dialog" instead of an index, so a failure
// tells which way of pressing it came from.
INSTANTIATE_TEST_SUITE_P(Proportions,
                         ProportionTestPresses,
                         ::testing::ValuesIn(TestPressHarness::Kinds()),
                         [](const auto &info) { return TestPressHarness::Name(info.param); });

}  // namespace
}  // namespace kelvor
