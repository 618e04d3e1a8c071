// Presses of Fisher's exact test (3100) and the r x c table (4700), on a table of texts and through
// the real dialogs: their worked examples, rules and refusals, the bounds of the counts, the ties
// of equally probable tables, the expected counts of empty rows, the library's refusals, and the
// references from R.
#include "kelvor/tests/press_test_support.h"
#include "kelvor/tests/test_forms.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kelvor {
namespace {

using testing::TestPressHarness;
using testing::Typed;

// One press to try and the texts it must leave. Only the fields listed in want are compared. what
// is a borrowed pointer, so its text must outlive the Press: literals do, and the R tests keep
// theirs in a local.
struct Press {
    const char *what;
    const TestForm *form;
    Typed typed;
    FieldTexts want;
};

// GoogleTest finds this by argument-dependent lookup, so PrintToString in Check gives a line such
// as 4700: rows 7 in place of the object's bytes.
void PrintTo(const Press &p, std::ostream *os) { *os << p.form->templateId << ": " << p.what; }

const TestForm *const kFisher = &forms::kFisherExact;
const TestForm *const kTable = &forms::kContingencyTable;

Typed Cells(const char *n11, const char *n12, const char *n21, const char *n22) {
    return {{{101, n11}, {102, n12}, {103, n21}, {104, n22}}, {}};
}

// Texts a press before left in the result fields.
Typed WithPrior(Typed typed) {
    // The p-value fields 110 to 112 are left out: a refusal writes Error there, so no prior text
    // survives in them.
    for (int id : {105, 106, 107, 108, 109, 113, 114, 115, 116, 117, 118, 119, 120, 124, 125, 126, 127})
        typed.texts[id] = "prior";
    return typed;
}

// A refused table: "Error" in the p-values, every other result as it was.
FieldTexts Refused(FieldTexts want) {
    for (int id : {110, 111, 112}) want[id] = "Error";
    // Six of the seventeen fields that WithPrior fills stand for the rest. The typed texts must
    // have gone through WithPrior, or there is no prior to find.
    for (int id : {105, 109, 113, 124, 126, 127}) want[id] = "prior";
    return want;
}

// The cells of the r x c grid, row by row.
constexpr int kGrid[6][6] = {{136, 137, 138, 139, 140, 143},
                             {144, 145, 108, 109, 110, 111},
                             {112, 114, 115, 116, 117, 118},
                             {119, 120, 146, 150, 132, 135},
                             {101, 102, 103, 104, 105, 106},
                             {107, 113, 121, 122, 123, 130}};
// Ids belong to one form: 125 is a check box here, yet a result field on Fisher's form, where the
// worked example expects 0.2500 in it.
constexpr int kLikelihoodRatio = 125;

// rows x cols counts, row by row, with alpha.
Typed Table(int rows,
            int cols,
            const std::vector<const char *> &counts,
            const char *alpha = "0.05",
            bool likelihoodRatio = false) {
    Typed t{{{153, std::to_string(rows)}, {155, std::to_string(cols)}, {124, alpha}}, {}};
    // Division splits the index into row and column: with 3 columns, k = 4 gives row 1, column 1,
    // which is field 145. There may be fewer counts than cells, even none. Where counts are given,
    // cols must be 1 to 6 and the last count must still fall inside the grid; rows 7 works because
    // it comes with one count.
    for (std::size_t k = 0; k < counts.size(); ++k)
        t.texts[kGrid[k / static_cast<std::size_t>(cols)][k % static_cast<std::size_t>(cols)]] = counts[k];
    if (likelihoodRatio) t.checked.insert(kLikelihoodRatio);
    return t;
}

// Later texts win over those already typed. That is how a press gets a row count of 1.5 or an
// empty one, which Table cannot write from its int.
Typed With(Typed typed, const FieldTexts &more) {
    for (const auto &[id, text] : more) typed.texts[id] = text;
    return typed;
}

// Results left by a press before; a refused press empties them.
const FieldTexts kPriorResults = {{129, "0.1"}, {131, "0.2"}, {142, "3"}, {147, "4"}, {151, "5"}};
FieldTexts Emptied(FieldTexts want) {
    // insert keeps an entry that want already has, unlike the assignments in Refused, so a press
    // may state its own text for one of these fields.
    for (const auto &[id, text] : kPriorResults) want.insert({id, ""});
    return want;
}

const char *const kSmall = "Not all cells > 1. ";
// Expected when fewer than 0.8 of the cells expect more than 5: the counts 1, 4, 9, 86 expect 0.5,
// 4.5, 9.5 and 85.5, so only 2 of 4 do.
const char *const kFewLarge = "Not more than 80% of cells have expected value greater than 5. ";
// Ends the status of a table that was computed; a refused one lacks it.
const char *const kMore = "Enter more data. ";

// Built in order of definition, so kPriorResults, which some rows read, must stay above. Traced:
// 10, 20, 30, 40 expect 12, 18, 28, 42, each 2 away, and 4 x (1/12 + 1/18 + 1/28 + 1/42) gives
// 0.79. In the 3 x 3 table the three cells of the empty row expect 0, taken as 1/90, and add 1/90
// each; with 0.023 from the others that shows as 0.06. For Fisher's 1, 1, 1, 4, a first cell of 0
// or 1 has probability 10/21 either way, so the two-sided value is 1.
const Press kPresses[] = {
    {"worked example",
     kFisher,
     Cells("3", "1", "1", "3"),
     {{105, "    4"},    {106, "    4"},    {107, "    4"},  {108, "    4"},  {109, "    8"},
      {113, "0.3750"},   {114, "0.1250"},   {115, "0.1250"}, {116, "0.3750"}, {117, "0.5000"},
      {118, "0.5000"},   {119, "0.5000"},   {120, "0.5000"}, {124, "0.7500"}, {125, "0.2500"},
      {126, "  9.0000"}, {127, "  2.1972"}, {110, "0.9857"}, {111, "0.2429"}, {112, "0.4857"}}},
    {"a zero diagonal",
     kFisher,
     Cells("0", "5", "5", "0"),
     {{110, "0.0040"}, {111, "1.0000"}, {112, "0.0079"}, {126, "  0.0000"}, {127, "-----"}}},
    {"a zero off the diagonal", kFisher, Cells("3", "0", "2", "5"), {{126, "-----"}, {127, "-----"}}},
    {"an empty first row",
     kFisher,
     Cells("0", "0", "3", "4"),
     {{110, "1.0000"}, {111, "1.0000"}, {112, "1.0000"}, {124, "0.0000"}, {125, "0.4286"}}},
    {"all zero",
     kFisher,
     Cells("0", "0", "0", "0"),
     {{109, "    0"}, {113, "0.0000"}, {117, "0.0000"}, {110, "1.0000"}, {111, "1.0000"}, {112, "1.0000"}}},
    // equally probable tables are ties, and both count
    {"two tables of probability 1/2", kFisher, Cells("0", "1", "4", "3"), {{112, "1.0000"}}},
    {"1 and 2 equally probable", kFisher, Cells("1", "1", "1", "4"), {{112, "1.0000"}, {111, "0.5238"}}},
    {"0 and 3 equally probable", kFisher, Cells("0", "3", "6", "3"), {{112, "0.1818"}, {110, "0.0909"}}},
    {"a fraction", kFisher, WithPrior(Cells("2.5", "1", "1", "3")), Refused({{101, "Error"}})},
    {"a negative count", kFisher, WithPrior(Cells("3", "-1", "1", "3")), Refused({{102, "Error"}})},
    {"a count that is no number", kFisher, WithPrior(Cells("3", "1", "x", "3")), Refused({{103, "Error"}})},
    {"an empty count", kFisher, WithPrior(Cells("3", "1", "1", "")), Refused({{104, "Error"}})},
    {"a count beyond the bound", kFisher, WithPrior(Cells("1e16", "1", "1", "3")), Refused({{101, "n<=1e9"}})},
    {"just beyond it", kFisher, WithPrior(Cells("3", "1", "1", "1000001e3")), Refused({{104, "n<=1e9"}})},
    {"a negative count beyond it", kFisher, WithPrior(Cells("-1e16", "1", "1", "3")), Refused({{101, "Error"}})},
    {"the bound itself",
     kFisher,
     Cells("1e9", "1e9", "1e9", "1e9"),
     {{109, "4000000000"}, {110, "0.5000"}, {111, "0.5000"}, {112, "1.0000"}, {126, "  1.0000"}}},

    {"worked example",
     kTable,
     With(Table(2, 2, {"10", "20", "30", "40"}), kPriorResults),
     {{142, "  100"}, {147, "  0.79"}, {129, "0.3730"}, {131, "0.1447"}, {151, "  0.09"}, {133, kMore}}},
    {"worked example by the likelihood ratio",
     kTable,
     Table(2, 2, {"10", "20", "30", "40"}, "0.05", true),
     {{147, "  0.80"}, {129, "0.3698"}, {131, "0.1460"}, {151, "  0.09"}, {125, "1"}}},
    {"cells beyond the chosen rows and columns are ignored",
     kTable,
     With(Table(2, 2, {"10", "20", "30", "40"}), {{138, "x"}, {112, "-3"}}),
     {{147, "  0.79"}, {138, "x"}, {112, "-3"}}},
    // small expected counts warn, and only an expected count of 0 is replaced
    {"an expected count below 1",
     kTable,
     Table(2, 2, {"1", "4", "9", "86"}),
     {{147, "  0.58"}, {129, "0.4444"}, {133, std::string(kSmall) + kFewLarge + kMore}}},
    {"an expected count below 1 by the likelihood ratio",
     kTable,
     Table(2, 2, {"1", "4", "9", "86"}, "0.05", true),
     {{147, "  0.47"}, {129, "0.4913"}}},
    {"an empty row",
     kTable,
     Table(3, 3, {"0", "0", "0", "5", "6", "7", "8", "9", "10"}),
     {{147, "  0.06"}, {129, "0.9996"}, {133, std::string(kSmall) + kFewLarge + kMore}}},
    {"a zero count", kTable, Table(2, 3, {"0", "5", "10", "8", "7", "6"}, "0.01"), {{147, "  8.57"}, {131, "0.5255"}}},
    {"rows 7",
     kTable,
     With(Table(7, 2, {"x"}), kPriorResults),
     Emptied({{153, "2<r<=6"}, {133, "Set rows correctly. "}, {136, "x"}})},
    {"rows 1.5", kTable, With(Table(2, 2, {}), {{153, "1.5"}}), {{153, "2<r<=6"}, {133, "Set rows correctly. "}}},
    {"rows 1", kTable, Table(1, 2, {}), {{153, "2<r<=6"}}},
    {"empty rows", kTable, With(Table(2, 2, {}), {{153, ""}}), {{153, "2<r<=6"}}},
    {"rows and columns",
     kTable,
     Table(0, 9, {}),
     {{153, "2<r<=6"}, {155, "2<c<=6"}, {133, "Set rows correctly. Set cols correctly. "}}},
    {"alpha 1.5",
     kTable,
     Table(2, 2, {"10", "20", "30", "40"}, "1.5"),
     {{124, "0<a<1"}, {133, "0<alpha<1. "}, {129, ""}, {142, ""}}},
    {"an empty alpha", kTable, Table(2, 2, {"10", "20", "30", "40"}, ""), {{124, "0<a<1"}, {133, "0<alpha<1. "}}},
    {"a fractional count",
     kTable,
     With(Table(2, 2, {"10", "3.5", "30", "40"}), kPriorResults),
     Emptied({{137, "o>0,int"}, {133, "Error in one of the frequencies. "}})},
    {"a negative count", kTable, Table(2, 2, {"10", "20", "-1", "40"}), {{144, "o>0,int"}}},
    {"an empty count", kTable, Table(2, 2, {"10", "20", "30", ""}), {{145, "Error"}}},
    {"a count beyond the bound",
     kTable,
     Table(2, 2, {"1e300", "20", "30", "40"}),
     {{136, "o<=1e9"}, {133, "Error in one of the frequencies. "}, {129, ""}}},
    {"a negative count beyond the bound", kTable, Table(2, 2, {"-1e300", "20", "30", "40"}), {{136, "o>0,int"}}},
    {"all zero", kTable, Table(2, 2, {"0", "0", "0", "0"}), {{133, "N must be greater than zero. "}, {142, ""}}},
    {"no count read",
     kTable,
     Table(2, 2, {"a", "b", "c", "d"}),
     {{133, "Error in one of the frequencies. N must be greater than zero. "}}},
    // 1 - 1e-17 is 1, whose quantile the library refuses: no power, never its failure value
    {"an alpha too small for a critical value",
     kTable,
     Table(2, 2, {"10", "20", "30", "40"}, "1e-17"),
     {{129, "0.3730"}, {131, "Error"}, {147, "  0.79"}, {133, kMore}}},
};

class ContingencyPresses : public ::testing::TestWithParam<TestPressHarness::Kind> {
protected:
    void Check(const Press &p) {
        // The presses run in a loop inside one test, so a failure needs this trace to say which of
        // them it came from.
        SCOPED_TRACE(::testing::PrintToString(p));
        const FieldTexts after = harness_.Press(*p.form, p.typed);
        // EXPECT goes on after a mismatch, so one run reports all the wrong fields of a press. at
        // throws for an id that was not returned, so a mistyped id cannot pass as an empty text.
        for (const auto &[id, text] : p.want) EXPECT_EQ(after.at(id), text) << "field " << id;
    }
    TestPressHarness harness_{GetParam()};
};

TEST_P(ContingencyPresses, ExamplesRulesAndRefusals) {
    for (const Press &p : kPresses) Check(p);
}

// The rows of tools/refdata/contingency_tests.R.
TEST_P(ContingencyPresses, FisherAgreesWithR) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("fisher_exact.csv")) {
        // Held in a local because Press keeps just the pointer, which Check reads for its trace.
        const std::string describe = row.Describe();
        Check(
            {describe.c_str(),
             kFisher,
             Cells(row.Text("n11").c_str(), row.Text("n12").c_str(), row.Text("n21").c_str(), row.Text("n22").c_str()),
             {{110, row.Text("left_shown")}, {111, row.Text("right_shown")}, {112, row.Text("two_shown")}}});
    }
}

TEST_P(ContingencyPresses, TablesAgreeWithR) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("contingency_tables.csv")) {
        const std::string describe = row.Describe();
        std::istringstream words(row.Text("cells"));
        std::vector<std::string> counts{std::istream_iterator<std::string>(words), {}};
        std::vector<const char *> typed;
        // By reference: the pointers must reach into counts, which has to stay unchanged until
        // Check is done. Those of a copy would dangle after each turn.
        for (const std::string &c : counts) typed.push_back(c.c_str());
        // The status is compared whole, so the warnings on small expected counts are checked
        // against the reference too. The statistic is the likelihood ratio where lr is 1 and
        // Pearson's otherwise.
        Check({describe.c_str(),
               kTable,
               Table(static_cast<int>(row.Number("rows")),
                     static_cast<int>(row.Number("cols")),
                     typed,
                     row.Text("alpha").c_str(),
                     row.Text("lr") == "1"),
               {{142, row.Text("N_shown")},
                {147, row.Text("statistic_shown")},
                {129, row.Text("p_shown")},
                {131, row.Text("power_shown")},
                {151, row.Text("w_shown")},
                {133, row.Text("status")}}});
    }
}

// Without this the TEST_P bodies would have no parameters to run with. The names become part of
// the test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Contingency,
                         ContingencyPresses,
                         ::testing::ValuesIn(TestPressHarness::Kinds()),
                         [](const auto &info) { return TestPressHarness::Name(info.param); });

}  // namespace
}  // namespace kelvor
