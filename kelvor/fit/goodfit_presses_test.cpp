// Presses of the goodness-of-fit dialog (4600), on a table of texts and through the real dialog:
// its set-up, worked example, rules and refusals, the status texts, what is left as it was, data
// whose estimates are no numbers, a library that gives up, and every row of R's references.
#include "kelvor/fields/text_fields.h"
#include "kelvor/fit/goodfit_form.h"
#include "kelvor/fit/pvgoodfitdlg.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kelvor {
namespace {

using namespace goodfit;

// The form keeps its own status texts in an unnamed namespace, so these three are written out
// again letter for letter; a change of wording there has to be made here too.
const char *const kInputError = "There was an input error.";
const char *const kNotFit =
    "The distribution could not be fit. There may be too few bins, or the paramters for the fit were not in range.";
const char *const kDone = "Enter more data or select another distribution";
// Indexed by the number in the reference table's "fit" column, so the order counts. Each name is
// also typed into the list of fits, where a name the list does not hold counts as Raw: a misspelt
// entry would test the wrong fit.
const char *const kFitNames[] = {"Raw", "Normal", "C Unif", "Expon", "Gamma", "Binom", "D Unif", "Poisson", "Neg Bin"};

// The ids whose texts a press hands back: the thirty bin fields, the inputs, the outputs and the
// status line. The check box is left out because it has a state and no text; Press adds it
// separately. A wanted field that is in neither place makes `after.at` throw.
std::vector<int> AllIds() {
    std::vector<int> ids;
    for (const auto *row : {&kBinIds, &kObservedIds, &kExpectedIds}) ids.insert(ids.end(), row->begin(), row->end());
    ids.insert(ids.end(), {kBinCount, kFitTo, kAlpha, kPValue, kPower, kSampleSize, kChiSq, kEffectSize, kStatus});
    return ids;
}

// What a user enters before the press: texts by control id, and whether the check box is ticked. A
// field without an entry keeps its set-up text.
struct Typed {
    FieldTexts texts;
    bool typedIn = false;
};

// Empty pieces are dropped, so repeated separators count as one and an empty text gives no words.
// Blanks inside a piece survive when the separator is another character.
std::vector<std::string> Words(const std::string &text, char separator = ' ') {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; std::getline(in, w, separator);)
        if (!w.empty()) words.push_back(w);
    return words;
}

// The bins typed from the left, k, the fit and alpha; E typed in when given.
Typed Bins(const std::string &x,
           const std::string &observed,
           const char *fit = "Raw",
           const char *k = nullptr,
           const char *alpha = "0.2",
           const std::string &typed = "") {
    Typed t;
    const std::vector<std::string> xs = Words(x), os = Words(observed), es = Words(typed);
    // Word i goes to column i with no bounds check, so a row may hold at most kColumns (ten)
    // words.
    for (std::size_t i = 0; i < xs.size(); ++i) t.texts[kBinIds[i]] = xs[i];
    for (std::size_t i = 0; i < os.size(); ++i) t.texts[kObservedIds[i]] = os[i];
    for (std::size_t i = 0; i < es.size(); ++i) t.texts[kExpectedIds[i]] = es[i];
    // A null k means as many bins as there are x words; an empty string is different and really
    // leaves the field empty.
    t.texts[kBinCount] = k != nullptr ? k : std::to_string(xs.size());
    t.texts[kFitTo] = fit;
    t.texts[kAlpha] = alpha;
    // Giving any E text is what ticks the box, so the E row cannot be filled through this function
    // with the box clear; With does that.
    t.typedIn = !typed.empty();
    return t;
}

// Works on its own copy; an entry in `more` replaces the text already there for that id. It
// reaches fields that Bins does not fill, such as old results in the outputs.
Typed With(Typed typed, const FieldTexts &more) {
    for (const auto &[id, text] : more) typed.texts[id] = text;
    return typed;
}

// Runs the same typing by either of two routes and returns the same map from both, so one table of
// expectations serves the form functions alone and the dialog built on them.
class GoodfitPress {
public:
    enum class Kind { Texts, Dialog };

    explicit GoodfitPress(Kind kind) : kind_(kind) {}

    // Every field's text after set-up, the typing and one press (none when `press` is false).
    FieldTexts Press(const Typed &typed, bool press = true) const {
        FieldTexts after;
        if (kind_ == Kind::Texts) {
            // Set-up comes first, as in the dialog, so that the typed texts replace the starting
            // ones and not the other way round.
            TextFields fields;
            SetupGoodfit(fields);
            for (const auto &[id, text] : typed.texts) fields.SetText(id, text);
            fields.SetChecked(kTypedIn, typed.typedIn);
            if (press) RunGoodfit(fields);
            for (int id : AllIds()) after[id] = fields.TextOf(id);
            // The state is turned into a text so that it can be compared like any other field.
            after[kTypedIn] = fields.IsChecked(kTypedIn) ? "1" : "0";
            return after;
        }
        auto *dialog = new PVgoodfitDlg(nullptr, 4600);
        dialog->Create();
        platform::DialogDriver driver(*dialog);
        for (const auto &[id, text] : typed.texts) driver.SetText(id, QString::fromStdString(text));
        // The driver can only press the box, not set it; it starts clear, so one press ticks it.
        if (typed.typedIn) driver.Press(kTypedIn);
        if (press) driver.Press(kCompute);
        for (int id : AllIds()) after[id] = driver.Text(id).toStdString();
        after[kTypedIn] = driver.IsChecked(kTypedIn) ? "1" : "0";
        // All texts are read before this point: once the deferred deletions have run, `dialog` and
        // `driver` must not be used again.
        driver.Press(1);
        platform::RunDeferredDeletions();
        return after;
    }

private:
    Kind kind_;
};

class GoodfitPresses : public ::testing::TestWithParam<GoodfitPress::Kind> {
protected:
    GoodfitPress press_{GetParam()};
};

// No press is made here. The outputs must hold one blank, which tells a fresh dialog from a
// refused press, where they are empty.
TEST_P(GoodfitPresses, SetUpGivesTheStartingTexts) {
    const FieldTexts after = press_.Press({}, false);
    EXPECT_EQ(after.at(kBinCount), "3");
    EXPECT_EQ(after.at(kAlpha), "0.2");
    EXPECT_EQ(after.at(kFitTo), "Raw");
    EXPECT_EQ(after.at(kTypedIn), "0");
    EXPECT_EQ(after.at(kStatus), "Enter Data");
    for (int id : {kPValue, kPower, kSampleSize, kChiSq, kEffectSize}) EXPECT_EQ(after.at(id), " ") << id;
    for (const auto *row : {&kBinIds, &kObservedIds, &kExpectedIds})
        for (int id : *row) EXPECT_EQ(after.at(id), "") << id;
}

// `want` lists only the fields that matter to the case; the others are not compared.
struct Case {
    const char *what;
    Typed typed;
    FieldTexts want;
};

// A refusal: the status text, and the five outputs emptied.
FieldTexts Refused(const char *status, FieldTexts fields = {}) {
    fields.insert({{kStatus, status}, {kPValue, ""}, {kPower, ""}, {kSampleSize, ""}, {kChiSq, ""}, {kEffectSize, ""}});
    return fields;
}

// Typed into the outputs before a press that fails, to show that results of an earlier press do
// not stay beside the refusal.
const FieldTexts kPriorResults = {
    {kPValue, "0.5000"}, {kPower, "0.5000"}, {kSampleSize, "    9"}, {kChiSq, "  9.00"}, {kEffectSize, "  0.90"}};

// Wanted texts include the padding: n is shown at width 5, so 40 is "   40". An empty k shows its
// rule because it falls back to 0, which breaks the rule; an empty alpha falls back to 0.2, which
// passes, so "Error" stays. With E typed as 10 15 15 10 against O 20 30 25 25, chi-square is 10 +
// 15 + 6.67 + 22.5 = 54.17; E rescaled to the total of 100 would be 20 30 30 20 and give 2.08.
const Case kCases[] = {
    {"worked example: equal counts",
     Bins("1 2 3 4", "10 10 10 10"),
     {{101, "  10.0"},
      {102, "  10.0"},
      {103, "  10.0"},
      {104, "  10.0"},
      {kSampleSize, "   40"},
      {kChiSq, "  0.00"},
      {kEffectSize, "  0.00"},
      {kPValue, "1.0000"},
      {kPower, "0.2000"},
      {kStatus, kDone}}},
    {"only the leftmost k columns are read and shown",
     With(Bins("1 2 3 4 5", "10 10 10 10 99", "Raw", "4"), {{105, "keep"}}),
     {{104, "  10.0"}, {105, "keep"}, {115, "99"}, {kSampleSize, "   40"}}},
    {"k 1 passes the rule but leaves no degrees of freedom", Bins("1", "10"), Refused(kNotFit, {{kBinCount, "1"}})},
    {"k 11", Bins("1 2 3", "1 2 3", "Raw", "11"), Refused(kInputError, {{kBinCount, "1<k<=10"}})},
    {"k 2.5", Bins("1 2 3", "1 2 3", "Raw", "2.5"), Refused(kInputError, {{kBinCount, "1<k<=10"}})},
    {"k empty", Bins("1 2 3", "1 2 3", "Raw", ""), Refused(kInputError, {{kBinCount, "1<k<=10"}})},
    {"alpha empty: no bin is read",
     Bins("1 x 3", "1 2 3", "Raw", "3", ""),
     Refused(kInputError, {{kAlpha, "Error"}, {137, "x"}})},
    {"alpha 1", Bins("1 2 3", "1 2 3", "Raw", "3", "1"), Refused(kInputError, {{kAlpha, "0<alpha<1"}})},
    {"an unreadable bin value", Bins("1 abc 3", "1 2 3"), Refused(kInputError, {{137, "Error"}})},
    {"an observed count 0 passes the rule but not the fit", Bins("1 2 3", "5 0 3"), Refused(kNotFit, {{111, "0"}})},
    {"an observed count -1", Bins("1 2 3", "5 -1 3"), Refused(kInputError, {{111, "o>0,int"}})},
    {"an observed count 2.5", Bins("1 2 3", "5 2.5 3"), Refused(kInputError, {{111, "o>0,int"}})},
    {"an observed count 1e300 is bounded", Bins("1 2", "1 1e300"), Refused(kInputError, {{111, "o<=1e9"}})},
    {"nine digits are taken", Bins("1 2", "999999999 1e9"), {{kChiSq, "  0.00"}, {kSampleSize, "1999999999"}}},
    {"a typed-in count 12.5",
     Bins("1 2 3", "5 4 3", "Raw", "3", "0.2", "4 12.5 4"),
     Refused(kInputError, {{102, "E>0,int"}})},
    {"a typed-in count 1e300 is bounded",
     Bins("1 2 3", "5 4 3", "Raw", "3", "0.2", "4 1e300 4"),
     Refused(kInputError, {{102, "E<=1e9"}})},
    {"a typed-in count 0 is refused by the fit",
     Bins("1 2 3", "5 4 3", "Raw", "3", "0.2", "4 0 4"),
     Refused(kNotFit, {{102, "0"}})},
    {"typed-in counts are not rescaled, and stay as typed",
     Bins("1 2 3 4", "20 30 25 25", "Raw", "4", "0.2", "10 15 15 10"),
     {{101, "10"},
      {102, "15"},
      {103, "15"},
      {104, "10"},
      {kChiSq, " 54.17"},
      {kEffectSize, "  0.51"},
      {kPValue, "0.0000"},
      {kPower, "0.9994"},
      {kStatus, kDone}}},
    {"bin values out of order fail in the fit", Bins("3 2 1", "5 4 3"), Refused(kNotFit)},
    {"a refused input leaves the E row and empties the outputs",
     With(Bins("1 2 3", "5 4 3", "Raw", "12"), {{101, "  10.0"}, {kPValue, "0.5000"}, {kChiSq, "  9.00"}}),
     Refused(kInputError, {{101, "  10.0"}})},
    {"a failed fit empties the outputs", With(Bins("3 2 1", "5 4 3"), kPriorResults), Refused(kNotFit, {{101, ""}})},
    {"a fit the list does not hold is Raw",
     Bins("1 2 3 4", "10 10 10 10", "Beta"),
     {{kFitTo, "Raw"}, {kStatus, kDone}}},
    // Estimates that are no numbers are refused, never shown as nan.
    {"Normal on bin values all 0", Bins("0 0 0 0", "5 5 5 5", "Normal"), Refused(kNotFit)},
    {"C Unif on bin values all 0", Bins("0 0 0 0", "5 5 5 5", "C Unif"), Refused(kNotFit)},
    {"Binom on bin values all 0", Bins("0 0 0 0", "5 5 5 5", "Binom"), Refused(kNotFit)},
    {"Neg Bin on bin values all 0", Bins("0 0 0 0", "5 5 5 5", "Neg Bin"), Refused(kNotFit)},
    {"Normal on bin values whose squares overflow",
     Bins("1e200 2e200 3e200 4e200", "5 5 5 5", "Normal"),
     Refused(kNotFit)},
    // The incomplete beta function gives up past shapes of 1e10: no value, so no fit.
    {"a binomial the library cannot sum",
     Bins("1e10 100001e5 100002e5 2e10", "1 500 500 1", "Binom"),
     Refused(kNotFit)},
};

// Each case gets fresh fields or a fresh dialog, so none depends on the one before. EXPECT lets
// the loop go on after a mismatch, and the message names the case and the field.
TEST_P(GoodfitPresses, TableOfPresses) {
    for (const Case &c : kCases) {
        const FieldTexts after = press_.Press(c.typed);
        for (const auto &[id, text] : c.want) EXPECT_EQ(after.at(id), text) << c.what << ": field " << id;
    }
}

// R's references: the shown texts of every row, but those whose value lies on a rounding edge.
TEST_P(GoodfitPresses, AgreeWithR) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("goodness_of_fit.csv")) {
        // The names of the outputs to skip in this row, such as "E" or "chisq"; the row's other
        // outputs are still compared.
        const std::set<std::string> edges = [&row] {
            const std::vector<std::string> e = Words(row.Text("edge"));
            return std::set<std::string>(e.begin(), e.end());
        }();
        const int type = static_cast<int>(row.Number("fit"));
        // A stream writes 0.2 as "0.2", as a user would type it, where std::to_string would give
        // "0.200000".
        std::ostringstream alpha;
        alpha << row.Number("alpha");
        // The pointer from `alpha.str().c_str()` is good only until the end of this statement,
        // which is enough because Bins copies the text into its map.
        const Typed typed = Bins(
            row.Text("bins"), row.Text("observed"), kFitNames[type], nullptr, alpha.str().c_str(), row.Text("typed"));
        SCOPED_TRACE(std::string(kFitNames[type]) + " " + row.Text("bins") + " / " + row.Text("observed"));
        const FieldTexts after = press_.Press(typed);
        EXPECT_EQ(after.at(kStatus), kDone);
        // The shown texts are padded with blanks, as in "  10.0", so the column is split at '|' to
        // keep the padding for the comparison.
        const std::vector<std::string> shownE = Words(row.Text("shown_e"), '|');
        if (!edges.count("E")) {
            for (std::size_t i = 0; i < shownE.size(); ++i)
                EXPECT_EQ(after.at(kExpectedIds[i]), shownE[i]) << "bin " << i;
        }
        // Each name does double duty: it is looked up in `edges`, and "shown_" in front of it
        // gives the column with the wanted text, as "p" gives "shown_p".
        const std::pair<const char *, int> outputs[] = {
            {"p", kPValue}, {"power", kPower}, {"n", kSampleSize}, {"chisq", kChiSq}, {"w", kEffectSize}};
        for (const auto &[name, id] : outputs) {
            if (!edges.count(name)) {
                EXPECT_EQ(after.at(id), row.Text(std::string("shown_") + name)) << name;
            }
        }
    }
}

// Every test of the suite runs once per route, and the last argument ends its name in Texts or
// Dialog, so a failure tells which route broke.
INSTANTIATE_TEST_SUITE_P(Both,
                         GoodfitPresses,
                         ::testing::Values(GoodfitPress::Kind::Texts, GoodfitPress::Kind::Dialog),
                         [](const auto &info) { return info.param == GoodfitPress::Kind::Texts ? "Texts" : "Dialog"; });

}  // namespace
}  // namespace kelvor
