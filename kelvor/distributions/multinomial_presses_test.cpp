// Presses of the multinomial dialog's compute button, on plain field texts and through the real
// dialog: its own examples and rules, the mended faults (a probability of 0, counts past 16 bits,
// enumerations past the bound), the R references (tools/refdata/discrete_dialogs.R), and the
// sign of progress its long runs write.
#include "kelvor/distributions/discrete_press_test_support.h"
#include "kelvor/distributions/multinomial.h"
#include "kelvor/fields/number_texts.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace kelvor {
namespace {

using namespace multinomial;
using testing::DiscretePress;

constexpr const char *kAsked = "Enter k, probabilities, and frequencies";
constexpr const char *kDone = "Enter more data or quit";
constexpr const char *kBadK = "Set K correctly";
constexpr const char *kBadProfile = "Probs may not sum to 1 if k is not set correctly";
constexpr const char *kOld = "old";  // the result field before the press

struct Press {
    std::string k;
    std::vector<std::string> probs;
    std::vector<std::string> counts;
    std::string find;    // the list's text
    std::string result;  // 150 after the press
    std::string status;  // 132 after the press
    std::string n;       // 135 after the press
    FieldTexts shown = {};
};

std::ostream &operator<<(std::ostream &os, const Press &p) {
    os << "k [" << p.k << "]";
    for (const std::string &t : p.probs) os << " [" << t << "]";
    os << " /";
    for (const std::string &t : p.counts) os << " [" << t << "]";
    return os << " " << p.find;
}

const Press kExamples[] = {
    {"3", {"0.2", "0.3", "0.5"}, {"1", "1", "2"}, "Prob", "0.18000", kDone, "     4"},
    {"3", {"0.2", "0.3", "0.5"}, {"1", "1", "2"}, "DistF", "0.49250", kDone, "     4"},
    {"2", {"0.5", "0.5"}, {"3", "2"}, "Prob", "0.31250", kDone, "     5"},
    {"2", {"0.5", "0.5"}, {"3", "2"}, "DistF", "0.81250", kDone, "     5"},
    {"1", {"1"}, {"5"}, "Prob", "1.00000", kDone, "     5"},
    {"1", {"1"}, {"5"}, "DistF", "1.00000", kDone, "     5"},
    // a bad k: the rows are not read, whatever they hold
    {"11", {"abc", "x"}, {"-1"}, "Prob", kOld, kBadK, "", {{kCategories, "1<k<=10"}}},
    {"0", {"abc"}, {}, "Prob", kOld, kBadK, "", {{kCategories, "1<k<=10"}}},
    {"2.5", {}, {}, "Prob", kOld, kBadK, "", {{kCategories, "1<k<=10"}}},
    {"", {}, {}, "DistF", kOld, kBadK, "", {{kCategories, "1<k<=10"}}},
    // the profile within 0.001 of 1, or not
    {"3", {"0.3333", "0.3333", "0.3333"}, {"1", "1", "1"}, "Prob", "0.22216", kDone, "     3"},
    {"3", {"0.3", "0.3", "0.3"}, {"1", "1", "1"}, "Prob", "Error", kBadProfile, ""},
    {"2", {"1.5", "-0.5"}, {"1", "1"}, "Prob", "Error", kBadProfile, ""},
    // counts: 0 is one, -1 and 1.5 are not; all 0 is no sample
    {"2", {"0.5", "0.5"}, {"0", "2"}, "Prob", "0.25000", kDone, "     2"},
    {"2", {"0.5", "0.5"}, {"-1", "2"}, "Prob", kOld, kAsked, "", {{110, "x>0,int"}}},
    {"2", {"0.5", "0.5"}, {"1.5", "2"}, "Prob", kOld, kAsked, "", {{110, "x>0,int"}}},
    {"2", {"0.5", "0.5"}, {"0", "0"}, "Prob", kOld, "N>0", "N>0"},
    {"2", {"0.5", "0.5"}, {"1", "x"}, "Prob", kOld, kAsked, "", {{111, "Error"}}},
    // a probability of 0 adds nothing for a count of 0 and rules out a positive count (was nan)
    {"3", {"0", ".5", ".5"}, {"0", "1", "1"}, "Prob", "0.50000", kDone, "     2"},
    {"3", {"0", ".5", ".5"}, {"0", "1", "1"}, "DistF", "0.75000", kDone, "     2"},
    {"3", {"0", ".5", ".5"}, {"1", "1", "1"}, "Prob", "0.00000", kDone, "     3"},
    {"2", {"1", "0"}, {"4", "0"}, "DistF", "1.00000", kDone, "     4"},
    // 16-bit counters never ended this one
    {"2", {"0.5", "0.5"}, {"32767", "0"}, "DistF", "1.00000", kDone, " 32767"},
    // past the bound of the log-gammas, and enumerations past the bound of terms
    {"2", {"0.5", "0.5"}, {"999999999", "0"}, "Prob", kOld, "N<=1e8", "N<=1e8"},
    {"3",
     {"0.2", "0.3", "0.5"},
     {"10000", "10001", "5"},
     "DistF",
     kOld,
     "DistF needs more than 1e8 terms; use smaller counts",
     ""},
    {"3", {"0.2", "0.3", "0.5"}, {"10000", "10001", "5"}, "Prob", "0.00000", kDone, " 20006"},
};

FieldTexts TextsOf(const Press &p) {
    FieldTexts texts{{kCategories, p.k}, {kFind, p.find}, {kResult, kOld}};
    for (std::size_t i = 0; i < p.probs.size(); ++i) texts[kProbabilityIds[i]] = p.probs[i];
    for (std::size_t i = 0; i < p.counts.size(); ++i) texts[kCountIds[i]] = p.counts[i];
    return texts;
}

std::vector<std::string> Words(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class MultinomialPressTest : public ::testing::TestWithParam<DiscretePress::Kind> {
protected:
    FieldTexts Run(const Press &p) {
        FieldTexts texts = TextsOf(p);
        // A real result field cannot be typed into: it starts empty.
        if (GetParam() == DiscretePress::Kind::Dialog) texts.erase(kResult);
        return press_.PressMultinomial(texts);
    }
    std::string Old() const { return GetParam() == DiscretePress::Kind::Dialog ? "" : kOld; }

    DiscretePress press_{GetParam()};
};

TEST_P(MultinomialPressTest, ExamplesAndRules) {
    for (const Press &p : kExamples) {
        SCOPED_TRACE(::testing::PrintToString(p));
        const FieldTexts after = Run(p);
        EXPECT_EQ(after.at(kResult), p.result == kOld ? Old() : p.result);
        EXPECT_EQ(after.at(kStatus), p.status);
        EXPECT_EQ(after.at(kSampleSize), p.n);
        const auto k = p.shown.find(kCategories);
        EXPECT_EQ(after.at(kCategories), k != p.shown.end() ? k->second : p.k);
        const FieldTexts typed = TextsOf(p);
        for (std::size_t i = 0; i < kMaxCategories; ++i) {
            for (int id : {kProbabilityIds[i], kCountIds[i]}) {
                const auto replaced = p.shown.find(id);
                const auto before = typed.find(id);
                const std::string want = replaced != p.shown.end() ? replaced->second
                                         : before != typed.end()   ? before->second
                                                                   : "";
                EXPECT_EQ(after.at(id), want) << "field " << id;
            }
        }
    }
}

// What to find is read by its first letter; any other text is "Prob" and is written back.
TEST(MultinomialChoice, OtherTextsFindTheProbability) {
    for (const char *text : {"prob", "xyz", "", "dist"}) {
        TextFields fields({{kCategories, "2"}, {136, "0.5"}, {137, "0.5"}, {110, "3"}, {111, "2"}, {kFind, text}});
        RunMultinomial(fields);
        const bool distribution = text[0] == 'd';
        EXPECT_EQ(fields.TextOf(kResult), distribution ? "0.81250" : "0.31250") << text;
        EXPECT_EQ(fields.TextOf(kFind), text[0] == 'p' || distribution ? text : "Prob") << text;
    }
}

TEST_P(MultinomialPressTest, AgreesWithR) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("multinomial_dialog.csv")) {
        SCOPED_TRACE(row.Describe());
        Press p{row.Text("k"), Words(row.Text("probs")), Words(row.Text("counts")), row.Text("find"), "", "", ""};
        const FieldTexts after = Run(p);
        double got = 0.0;
        ASSERT_EQ(ParseDouble(after.at(kResult).c_str(), got), 0) << "[" << after.at(kResult) << "]";
        EXPECT_LE(std::fabs(got - row.Number("value")), 0.5e-5 + 1e-9) << after.at(kResult);
        EXPECT_EQ(after.at(kStatus), kDone);
    }
}

INSTANTIATE_TEST_SUITE_P(Multinomial,
                         MultinomialPressTest,
                         ::testing::ValuesIn(DiscretePress::Kinds()),
                         [](const auto &info) { return DiscretePress::Name(info.param); });

TEST(MultinomialTerms, AreTheProductOfTheFirstKMinusOneCountsPlusOne) {
    EXPECT_EQ(TermCount(std::vector<double>{5}), 1.0);
    EXPECT_EQ(TermCount(std::vector<double>{1, 1, 2}), 4.0);
    EXPECT_EQ(TermCount(std::vector<double>(10, 5.0)), 10077696.0);  // 6^9
}

// Every tenth pump writes the sign, "Tick" first, then in turn.
TEST(ProgressSign, EveryTenthPumpInTurn) {
    ProgressSign sign;
    std::vector<std::string> written;
    for (int pump = 0; pump < 35; ++pump)
        if (const char *s = sign.Next()) written.push_back(std::to_string(pump) + s);
    EXPECT_EQ(written, (std::vector<std::string>{"0Tick", "10Tock", "20Tick", "30Tock"}));
}

// The fields of a press, with every write and pump in the order they came.
class RecordingFields final : public Fields {
public:
    explicit RecordingFields(FieldTexts texts) : texts_(std::move(texts)) {}
    std::string Text(int id, std::size_t maxChars) override { return texts_.Text(id, maxChars); }
    void SetText(int id, const std::string &text) override {
        if (id == kSampleSize) log.push_back(text);
        texts_.SetText(id, text);
    }
    bool IsChecked(int id) override { return texts_.IsChecked(id); }
    void SetChecked(int id, bool checked) override { texts_.SetChecked(id, checked); }
    void SetItems(int id, const std::vector<std::string> &items, int selected) override {
        texts_.SetItems(id, items, selected);
    }
    bool Pump() override {
        log.push_back("pump");
        return true;
    }
    std::vector<std::string> log;  // the N field's texts and the pumps

private:
    TextFields texts_;
};

// A long distribution function pumps every 1000th term of the program's count, writing the sign
// into the N field just before every tenth pump, and leaves N there at its end.
TEST(MultinomialRun, PumpsEveryThousandthTermWithItsSignBefore) {
    const int terms = 201 * 201;  // k 3, counts 200, 200, 0
    RecordingFields fields({{kCategories, "3"},
                            {136, "0.2"},
                            {137, "0.3"},
                            {138, "0.5"},
                            {110, "200"},
                            {111, "200"},
                            {112, "0"},
                            {kFind, "DistF"}});
    const int before = steps::MultinomialTerms().Value();
    RunMultinomial(fields);
    int pumps = 0, signs = 0;
    std::string lastSign;
    for (std::size_t i = 0; i < fields.log.size(); ++i) {
        const std::string &entry = fields.log[i];
        if (entry == "pump") {
            ++pumps;
        } else if (entry == "Tick" || entry == "Tock") {
            ++signs;
            ASSERT_LT(i + 1, fields.log.size());
            EXPECT_EQ(fields.log[i + 1], "pump") << "a sign comes right before a pump";
            EXPECT_NE(entry, lastSign) << "the signs take turns";
            lastSign = entry;
        }
    }
    // The terms taken from the counter, and the multiples of 1000 among them.
    int due = 0;
    for (int value = before, n = 0; n < terms; ++n, value = static_cast<std::int16_t>(value + 1))
        due += value % 1000 == 0;
    EXPECT_EQ(pumps, due);
    EXPECT_GE(signs, 3);
    EXPECT_LE(signs, 5);
    EXPECT_EQ(fields.log.back(), "   400");  // N at the end
}

}  // namespace
}  // namespace kelvor
