// Presses of the compute button of the binomial, Poisson, negative binomial and hypergeometric
// dialogs, on plain field texts and through the real dialogs: the dialogs' own examples and
// rules, the bounds past which a result could not be shown right, the mended faults, and the R
// references (tools/refdata/discrete_dialogs.R).
#include "kelvor/distributions/discrete_forms.h"
#include "kelvor/distributions/discrete_press_test_support.h"
#include "kelvor/fields/number_texts.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelvor {
namespace {

using testing::DiscretePress;

struct Press {
    int templateId;
    std::vector<std::string> typed;  // the input fields, in field order
    std::string prob;                // P(X = x) after the press
    std::string cdf;                 // P(X <= x) after the press
    FieldTexts shown = {};           // input fields whose text the press replaced
};

std::ostream &operator<<(std::ostream &os, const Press &p) {
    os << p.templateId << ":";
    for (const std::string &t : p.typed) os << " [" << t << "]";
    return os;
}

// The dialogs' own examples and rules.
const Press kExamples[] = {
    // binomial: x, n, p
    {3600, {"2", "5", "0.5"}, "0.31250", "0.50000"},
    {3600, {"0", "3", "0.5"}, "0.12500", "0.12500"},
    {3600, {"5", "5", "0.3"}, "0.00243", "1.00000"},
    {3600, {"2.5", "5", "0.5"}, "Error", "Error", {{136, "range"}}},
    {3600, {"2", "5.5", "0.5"}, "Error", "Error", {{137, "range"}}},
    {3600, {"2", "5", "1"}, "Error", "Error", {{138, "0<p<1"}}},
    {3600, {"2", "5", "0"}, "Error", "Error", {{138, "0<p<1"}}},
    {3600, {"6", "5", "0.5"}, "Error", "Error", {{136, "0<=x<=n"}}},
    {3600, {"-1", "5", "0.5"}, "Error", "Error", {{136, "0<=x<=n"}}},
    {3600, {"0", "", "0.5"}, "Error", "Error", {{137, "n>0"}}},  // an empty n is 0
    {3600, {"2", "", "0.5"}, "Error", "Error", {{136, "0<=x<=n"}, {137, "n>0"}}},
    {3600, {"2", "5", ""}, "Error", "Error", {{138, "0<p<1"}}},  // p stays 0
    {3600, {"2x", "5", "0.5"}, "Error", "Error", {{136, "Error"}}},
    // Poisson: x, mean
    {4000, {"2", "1"}, "0.18394", "0.91970"},
    {4000, {"0", "2"}, "0.13534", "0.13534"},
    {4000, {"2", ""}, "Error", "Error", {{137, "Error"}}},  // the mean stays 1, which passes
    {4000, {"", "1"}, "Error", "Error", {{136, "Error"}}},
    {4000, {"1.5", "1"}, "Error", "Error", {{136, "range"}}},
    {4000, {"-1", "1"}, "Error", "Error", {{136, "x>=0"}}},
    {4000, {"2", "0"}, "Error", "Error", {{137, "Lam>0.0"}}},
    {4000, {"2", "-3"}, "Error", "Error", {{137, "Lam>0.0"}}},
    // Far beyond x the upper gamma tail is below the smallest double: P(X <= 3) is 0 (the continued
    // fraction, whose x·x overflowed, showed "Overflow").
    {4000, {"3", "1e200"}, "0.00000", "0.00000"},
    // negative binomial: x failures, r, p
    {3900, {"1", "2", "0.5"}, "0.25000", "0.50000"},
    {3900, {"2", "1.5", "0.5"}, "0.16573", "0.78445"},  // a fractional r is accepted
    {3900, {"1.5", "2", "0.5"}, "Error", "Error", {{136, "range"}}},
    {3900, {"-2", "2", "0.5"}, "Error", "Error", {{136, "x>=0"}}},
    {3900, {"1", "0", "0.5"}, "Error", "Error", {{137, "r>0"}}},
    {3900, {"1", "", "0.5"}, "Error", "Error", {{137, "r>0"}}},
    {3900, {"1", "2", "1"}, "Error", "Error", {{138, "0<p<1"}}},
    // hypergeometric: x, n, K, M
    {3700, {"1", "2", "2", "4"}, "0.66667", "0.83333"},
    {3700, {"0", "3", "3", "4"}, "0.00000", "0.00000"},  // at least two defectives are drawn
    {3700, {"1", "3", "3", "4"}, "0.00000", "0.00000"},
    {3700, {"2", "3", "3", "4"}, "0.75000", "0.75000"},
    {3700, {"1.5", "3", "3", "4"}, "Error", "Error", {{136, "range"}}},
    {3700, {"4", "3", "3", "4"}, "Error", "Error", {{136, "0<=x<=n"}}},
    {3700, {"0", "0", "3", "4"}, "Error", "Error", {{137, "1<=n<=M"}}},
    {3700, {"0", "5", "3", "4"}, "Error", "Error", {{137, "1<=n<=M"}}},
    {3700, {"0", "2", "5", "4"}, "Error", "Error", {{138, "0<=K<=M"}}},
    {3700, {"0", "1", "0", ""}, "Error", "Error", {{137, "1<=n<=M"}, {139, "M>=1"}}},
    {3700, {"0", "1", "0", "0.5"}, "Error", "Error", {{137, "1<=n<=M"}, {139, "M>=1"}}},  // M>=1 after "range"
};

// Past these the log-gammas cancel to fewer digits than are shown, or the sum would run for
// minutes: the counts are refused with the bound as their rule text. At the bound they compute.
const Press kBounds[] = {
    {3600, {"1", "1e15", "1e-15"}, "Error", "Error", {{137, "n<=1e8"}}},   // showed 1.58728 for 0.36788
    {3600, {"0", "1e15", "1e-15"}, "Error", "Error", {{137, "n<=1e8"}}},   // showed 0.36817 in both
    {3600, {"5e19", "1e20", "0.5"}, "Error", "Error", {{137, "n<=1e8"}}},  // showed "inf"
    {3600, {"1", "100000001", "1e-8"}, "Error", "Error", {{137, "n<=1e8"}}},
    {3600, {"1", "1e8", "1e-8"}, "0.36788", "0.73576"},
    {4000, {"2e9", "1"}, "Error", "Error", {{136, "x<=1e9"}}},
    {4000, {"1e9", "1"}, "0.00000", "1.00000"},
    {3900, {"1e16", "2", "0.5"}, "Error", "Error", {{136, "x<=1e9"}}},  // never ended
    {3900, {"1.0001e9", "2", "0.5"}, "Error", "Error", {{136, "x<=1e9"}}},
    {3900, {"1", "2e9", "0.5"}, "Error", "Error", {{137, "r<=1e9"}}},
    {3700, {"1e16", "1e16", "1e16", "1e16"}, "Error", "Error", {{139, "M<=1e8"}}},  // never ended
    {3700, {"0", "1", "1", "1e15"}, "Error", "Error", {{139, "M<=1e8"}}},           // showed 0.01832 for 1
    {3700, {"0", "1", "1", "100000001"}, "Error", "Error", {{139, "M<=1e8"}}},
    {3700, {"0", "1", "1", "1e8"}, "1.00000", "1.00000"},
};

// More defectives than the population holds is impossible: the sum stops at K (it gave the
// finite wrong 0.01226 and 1.01226).
const Press kBeyondK[] = {
    {3700, {"3", "3", "2", "5"}, "0.00000", "1.00000"},
    {3700, {"5", "9", "2", "20"}, "0.00000", "1.00000"},
    {3700, {"2", "3", "2", "5"}, "0.30000", "1.00000"},
};

// A result must be right to its five decimals: within half a unit of the last decimal.
constexpr double kHalfUnit = 0.5e-5;
constexpr double kSlack = 1e-9;

void ExpectShows(const std::string &shown, double want, const char *what) {
    double got = 0.0;
    ASSERT_EQ(ParseDouble(shown.c_str(), got), 0) << what << " [" << shown << "]";
    EXPECT_EQ(shown.size(), 7u) << what << " [" << shown << "]";
    EXPECT_LE(std::fabs(got - want), kHalfUnit + kSlack) << what << " [" << shown << "], R " << want;
}

class DiscretePressTest : public ::testing::TestWithParam<DiscretePress::Kind> {
protected:
    FieldTexts Run(const Press &p) {
        const DiscreteForm *form = forms::FindDiscreteForm(p.templateId);
        EXPECT_NE(form, nullptr);
        if (form == nullptr) return {};
        EXPECT_EQ(form->InputCount(), p.typed.size());
        FieldTexts texts;
        for (std::size_t i = 0; i < p.typed.size(); ++i) texts[form->inputs[i].id] = p.typed[i];
        FieldTexts after = press_.Press(*form, texts);
        for (std::size_t i = 0; i < p.typed.size(); ++i) {
            const int id = form->inputs[i].id;
            const auto replaced = p.shown.find(id);
            EXPECT_EQ(after.at(id), replaced != p.shown.end() ? replaced->second : p.typed[i]) << "field " << id;
        }
        return after;
    }

    void Check(const Press &p) {
        SCOPED_TRACE(::testing::PrintToString(p));
        const FieldTexts after = Run(p);
        if (after.empty()) return;
        const DiscreteForm &form = *forms::FindDiscreteForm(p.templateId);
        EXPECT_EQ(after.at(form.probability.id), p.prob);
        EXPECT_EQ(after.at(form.distribution.id), p.cdf);
    }

    DiscretePress press_{GetParam()};
};

TEST_P(DiscretePressTest, ExamplesAndRules) {
    for (const Press &p : kExamples) Check(p);
}

TEST_P(DiscretePressTest, CountsPastTheirBoundAreRefused) {
    for (const Press &p : kBounds) Check(p);
}

TEST_P(DiscretePressTest, HypergeometricCountsBeyondKAreImpossible) {
    for (const Press &p : kBeyondK) Check(p);
}

TEST_P(DiscretePressTest, AgreesWithR) {
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("discrete_dialogs.csv")) {
        Press p{static_cast<int>(row.Number("template")), {}, "", ""};
        for (const char *field : {"f1", "f2", "f3", "f4"})
            if (!row.Text(field).empty()) p.typed.push_back(row.Text(field));
        SCOPED_TRACE(row.Describe());
        const FieldTexts after = Run(p);
        if (after.empty()) continue;
        const DiscreteForm &form = *forms::FindDiscreteForm(p.templateId);
        ExpectShows(after.at(form.probability.id), row.Number("prob"), "P(X = x)");
        ExpectShows(after.at(form.distribution.id), row.Number("cdf"), "P(X <= x)");
    }
}

// Huge and tiny numbers the nine-character fields can hold, tried in each field with the other
// fields at inputs that compute.
const char *const kExtremeInputs[] = {"1e308", "-1e308", "1e-308", "4.9e-324", ".99999999", "1e6", "0"};

struct GoodInputs {
    int templateId;
    std::vector<std::string> typed;
};
const GoodInputs kGoodInputs[] = {
    {3600, {"3", "10", "0.3"}},
    {4000, {"3", "2.5"}},
    {3900, {"3", "2", "0.4"}},
    {3700, {"2", "5", "4", "20"}},
};

// A result is refused with "Error", or shows a probability: never "nan", "inf" or "-0.00000".
bool IsProbabilityText(const std::string &text) {
    if (text == "Error" || text == "Overflow") return true;
    double value = 0.0;
    return ParseDouble(text.c_str(), value) == 0 && text.find('-') == std::string::npos && value >= 0.0 && value <= 1.0;
}

TEST_P(DiscretePressTest, ExtremeInputsGiveAProbabilityOrARuleText) {
    for (const GoodInputs &g : kGoodInputs) {
        const DiscreteForm &form = *forms::FindDiscreteForm(g.templateId);
        for (std::size_t i = 0; i < g.typed.size(); ++i) {
            for (const char *extreme : kExtremeInputs) {
                FieldTexts texts;
                for (std::size_t j = 0; j < g.typed.size(); ++j)
                    texts[form.inputs[j].id] = j == i ? extreme : g.typed[j];
                const FieldTexts after = press_.Press(form, texts);
                for (int id : {form.probability.id, form.distribution.id})
                    EXPECT_TRUE(IsProbabilityText(after.at(id))) << g.templateId << " field " << form.inputs[i].id
                                                                 << " = " << extreme << ": [" << after.at(id) << "]";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Discrete,
                         DiscretePressTest,
                         ::testing::ValuesIn(DiscretePress::Kinds()),
                         [](const auto &info) { return DiscretePress::Name(info.param); });

}  // namespace
}  // namespace kelvor
