// Presses of the rank-sum test for 2xk tables (3400), on a table of texts and through the real
// dialog: the worked examples in both modes, the rules and refusals, the lists read back, the
// large and fractional totals, and the statistic and p-values of R's wilcox.test.
#include "kelvor/tests/press_test_support.h"
#include "kelvor/tests/test_forms.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace kelvor {
namespace {

using testing::TestPressHarness;
using testing::Typed;

// Fields 121 and 122 serve both modes: with probabilities they are typed inputs, with counts the
// press writes the row totals into them.
constexpr int kRefN = 121, kAltN = 122, kK = 123, kSides = 124, kValues = 125;
constexpr int kZ = 129, kP = 130, kStatus = 131;
// A computed table ends with this status. Refusing k, a row value or a sample size leaves the
// status as it stood, while refusing a profile or a row total writes its own text.
const char *const kReady = "Ready for the next table";
const char *const kProfileFault = "Probabilities must be between 0 and 1, and profiles must sum to 1";

// The texts a press before this one left in the results.
const FieldTexts kPrior = {{kZ, "prior z"}, {kP, "prior"}, {kStatus, "status"}};

// A table typed row by row: the k values of each row into its first k edits.
Typed Table(const char *k,
            const std::vector<const char *> &ref,
            const std::vector<const char *> &alt,
            const char *values,
            const char *sides = "Two") {
    // Results start with the prior texts, so a refused press can be seen to have left them alone:
    // a statistic that still reads "prior z" was not written.
    Typed t{kPrior, {}};
    t.texts[kK] = k;
    t.texts[kValues] = values;
    t.texts[kSides] = sides;
    // The reference row begins at field 101 and the alternative at 111. At the largest accepted k
    // of 10 they end at 110 and 120, just short of the sample sizes at 121. The vectors may be
    // longer or shorter than k, as the refused k of 11 with one value shows.
    for (std::size_t i = 0; i < ref.size(); ++i) t.texts[101 + static_cast<int>(i)] = ref[i];
    for (std::size_t i = 0; i < alt.size(); ++i) t.texts[111 + static_cast<int>(i)] = alt[i];
    return t;
}

// Types both rows as counts. k is taken from the reference row alone, so the alternative must have
// as many values for the table to be complete.
Typed Counts(const std::vector<const char *> &ref, const std::vector<const char *> &alt, const char *sides = "Two") {
    return Table(std::to_string(ref.size()).c_str(), ref, alt, "n's", sides);
}

// Types both rows as probabilities with their sample sizes. A profile of 0.75 and 0.25 at size 4
// stands for the counts 3 and 1, which is why both forms of that table expect the same statistic.
Typed Profiles(const std::vector<const char *> &ref,
               const char *nRef,
               const std::vector<const char *> &alt,
               const char *nAlt,
               const char *sides = "Two") {
    Typed t = Table(std::to_string(ref.size()).c_str(), ref, alt, "Probs", sides);
    t.texts[kRefN] = nRef;
    t.texts[kAltN] = nAlt;
    return t;
}

// Takes the table by value and lets later texts replace earlier ones, so a case can override what
// its builder typed, such as the values text.
Typed With(Typed typed, const FieldTexts &more) {
    for (const auto &[id, text] : more) typed.texts[id] = text;
    return typed;
}

// One press and what it must leave behind.
struct Press {
    const char *what;
    Typed typed;
    // Names just the fields the case is about; a field left out here is not checked.
    FieldTexts want;
};

// Lets PrintToString give a failing case its description instead of the bytes of the struct. It
// has to stay in the namespace of Press to be found.
void PrintTo(const Press &p, std::ostream *os) { *os << p.what; }

// Expected texts include the padding of the result fields. In the first case the category totals
// are 4 and 4, so the midranks are 2.5 and 6.5 and the reference rank sum is 3 * 2.5 + 6.5 = 14
// against an expected 18. The tie-corrected variance is 16 / 12 * (9 - 120 / 56) = 9.143, so z =
// -4 / 3.024 = -1.323, with no continuity correction. The left p-value 0.0929 is half the
// two-sided one, and the right one is its complement. With k 1 all values tie, the variance is 0,
// and the press shows 0.000 and 1.0000.
const Press kPresses[] = {
    {"counts, two-sided",
     Counts({"3", "1"}, {"1", "3"}),
     {{kRefN, "     4"}, {kAltN, "     4"}, {kZ, "  -1.323"}, {kP, "0.1859"}, {kStatus, kReady}}},
    {"counts, left-sided", Counts({"3", "1"}, {"1", "3"}, "Left"), {{kZ, "  -1.323"}, {kP, "0.0929"}}},
    {"counts, right-sided", Counts({"3", "1"}, {"1", "3"}, "right"), {{kP, "0.9071"}, {kSides, "right"}}},
    {"probabilities scaled by their sizes give the same",
     Profiles({"0.75", "0.25"}, "4", {"0.25", "0.75"}, "4"),
     {{kRefN, "4"}, {kAltN, "4"}, {kZ, "  -1.323"}, {kP, "0.1859"}, {kStatus, kReady}}},
    {"the reference row all below the alternative", Counts({"5", "0"}, {"0", "5"}), {{kZ, "  -3.000"}, {kP, "0.0027"}}},
    {"identical rows", Counts({"2", "2", "2"}, {"2", "2", "2"}), {{kZ, "   0.000"}, {kP, "1.0000"}}},
    {"the reference row higher gives a positive statistic",
     Counts({"1", "3"}, {"3", "1"}, "Left"),
     {{kZ, "   1.323"}, {kP, "0.9071"}}},
    {"the values list's own item reads as probabilities and is written back in lower case",
     Profiles({"0.75", "0.25"}, "4", {"0.25", "0.75"}, "4"),
     {{kValues, "probs"}, {kZ, "  -1.323"}}},
    {"a values text x",
     With(Profiles({"0.75", "0.25"}, "4", {"0.25", "0.75"}, "4"), {{kValues, "x"}}),
     {{kValues, "probs"}}},
    {"an empty values text",
     With(Profiles({"0.75", "0.25"}, "4", {"0.25", "0.75"}, "4"), {{kValues, ""}}),
     {{kValues, "probs"}}},
    {"a sides text x is two-sided", Counts({"3", "1"}, {"1", "3"}, "x"), {{kSides, "Two"}, {kP, "0.1859"}}},
    {"k 11 reads no row",
     With(Table("11", {"abc"}, {}, "n's"), kPrior),
     {{kK, "1<k<=10"}, {101, "abc"}, {kZ, "prior z"}, {kP, "prior"}, {kStatus, "status"}}},
    {"an empty k", Table("", {"3", "1"}, {"1", "3"}, "n's"), {{kK, "1<k<=10"}, {kZ, "prior z"}}},
    {"k 2.5", Table("2.5", {"3", "1"}, {"1", "3"}, "n's"), {{kK, "1<k<=10"}, {kZ, "prior z"}}},
    {"k 1 is accepted", Counts({"4"}, {"3"}), {{kZ, "   0.000"}, {kP, "1.0000"}, {kRefN, "     4"}}},
    {"a row value that is no number",
     Counts({"3", "1x"}, {"1", "3"}),
     {{102, "Error"}, {kZ, "prior z"}, {kP, "prior"}, {kStatus, "status"}}},
    {"a profile that sums to 0.9",
     Profiles({"0.3", "0.3", "0.3"}, "4", {"0.2", "0.3", "0.5"}, "4"),
     {{kStatus, kProfileFault}, {kZ, "prior z"}, {kP, "prior"}}},
    {"a profile entry above 1",
     Profiles({"0.5", "0.5"}, "4", {"1.5", "-0.5"}, "4"),
     {{kStatus, kProfileFault}, {kZ, "prior z"}}},
    {"sample sizes that are not positive",
     Profiles({"0.5", "0.5"}, "0", {"0.5", "0.5"}, "-2"),
     {{kRefN, "n>1"}, {kAltN, "n>1"}, {kZ, "prior z"}, {kStatus, "status"}}},
    {"an empty sample size", Profiles({"0.5", "0.5"}, "", {"0.5", "0.5"}, "4"), {{kRefN, "n>1"}, {kZ, "prior z"}}},
    {"a sample size of 0.5 is accepted",
     Profiles({"0.5", "0.5"}, "0.5", {"0", "1"}, "3"),
     {{kRefN, "0.5"}, {kZ, "  -1.074"}, {kP, "0.2827"}, {kStatus, kReady}}},
    {"a row total of 0 is refused although the text reads >= 0",
     Counts({"0", "0"}, {"1", "1"}),
     {{kStatus, "Row totals must be >= 0"}, {kRefN, ""}, {kAltN, "     2"}, {kZ, "prior z"}, {kP, "prior"}}},
    {"a negative row total", Counts({"-3", "1"}, {"1", "1"}), {{kStatus, "Row totals must be >= 0"}, {kZ, "prior z"}}},
    {"negative and fractional counts are used as typed",
     Counts({"-1", "3.5"}, {"2", "0.5"}),
     {{kRefN, "     2"}, {kAltN, "     2"}, {kZ, "   3.000"}, {kP, "0.0027"}}},
    // A total of 1 leaves the tie correction without a divisor: the variance counts as not
    // positive, where "-0.000" was shown.
    {"a total of 1 from fractional sizes",
     Profiles({"1", "0"}, "0.5", {"0", "1"}, "0.5"),
     {{kZ, "   0.000"}, {kP, "1.0000"}, {kStatus, kReady}}},
    {"a total of 1 from fractional counts",
     Counts({"0.5", "0"}, {"0.125", "0.375"}),
     {{kZ, "   0.000"}, {kP, "1.0000"}}},
    // Totals of 1.6e8: the cube of a category total lies beyond the range of a float, where the
    // statistic showed 0.000 and the p-value 1.0000.
    {"large totals",
     Counts({"6e7", "2e7"}, {"2e7", "6e7"}),
     {{kRefN, "80000000"}, {kAltN, "80000000"}, {kZ, "-6324.555"}, {kP, "0.0000"}}},
    {"a count beyond the range of the rows is no number to show",
     Counts({"1e39", "1"}, {"1", "1"}),
     {{kRefN, "Error"}, {kAltN, "     2"}, {kZ, "Error"}, {kP, "Error"}}},
};

// Runs each test once per kind of harness, so the same expectations hold for the table of texts
// and for the real dialog.
class RankSumTestPresses : public ::testing::TestWithParam<TestPressHarness::Kind> {
protected:
    FieldTexts Press(const Typed &typed) const { return harness_.Press(forms::kRankSum2xk, typed); }
    // Built from the parameter for each test and shared by all presses in it. Each press passes
    // its whole set of texts.
    TestPressHarness harness_{GetParam()};
};

TEST_P(RankSumTestPresses, ShowWhatTheirTablesSay) {
    // The type needs its qualified name because the fixture's Press method hides it here.
    for (const ::kelvor::Press &p : kPresses) {
        SCOPED_TRACE(::testing::PrintToString(p));
        const FieldTexts after = Press(p.typed);
        // Using at() makes an id that the harness did not return an error, where operator[] would
        // compare with a silently added empty text.
        for (const auto &[id, text] : p.want) EXPECT_EQ(after.at(id), text) << "field " << id;
    }
}

// The shown statistic and p-values against wilcox.test's, within the rounding of what is shown
// and the library's normal distribution function (about 1e-7).
TEST_P(RankSumTestPresses, AgreeWithWilcoxTest) {
    // Half a unit of the last decimal shown, 3 for the statistic and 4 for the p-values, plus a
    // margin. A z of 1.3229 shown as 1.323 is off by 0.0001 and passes.
    constexpr double kShownZ = 0.0005 + 1e-9;
    constexpr double kShownP = 0.00005 + 2e-7;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("rank_sum_z.csv")) {
        SCOPED_TRACE(row.Describe());
        // Each row column holds its counts as one text separated by blanks. They are kept as text,
        // so the press parses exactly what the reference table says.
        std::vector<std::string> ref, alt;
        std::istringstream refIn(row.Text("ref")), altIn(row.Text("alt"));
        for (std::string c; refIn >> c;) ref.push_back(c);
        for (std::string c; altIn >> c;) alt.push_back(c);
        Typed typed{{{kK, std::to_string(ref.size())}, {kValues, "n's"}}, {}};
        // Both rows are indexed by the length of the reference row, so the two columns must hold
        // equally many counts.
        for (std::size_t i = 0; i < ref.size(); ++i) {
            typed.texts[101 + static_cast<int>(i)] = ref[i];
            typed.texts[111 + static_cast<int>(i)] = alt[i];
        }
        // The table stays typed and just the sides text changes between the two presses.
        for (const auto &[sides, column] : {std::pair{"Two", "p_two"}, std::pair{"Left", "p_left"}}) {
            typed.texts[kSides] = sides;
            const FieldTexts after = Press(typed);
            // stod skips the padding before the number. A field that reads "Error" makes it throw,
            // which fails the test as well.
            EXPECT_NEAR(std::stod(after.at(kZ)), row.Number("z"), kShownZ) << sides;
            EXPECT_NEAR(std::stod(after.at(kP)), row.Number(column), kShownP) << sides;
        }
    }
}

// The name of the kind becomes the suffix of each test name, so the names must be distinct and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Both,
                         RankSumTestPresses,
                         ::testing::ValuesIn(TestPressHarness::Kinds()),
                         [](const auto &info) { return TestPressHarness::Name(info.param); });

}  // namespace
}  // namespace kelvor
