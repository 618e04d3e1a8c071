// Presses of the compute button of every continuous distribution dialog, on plain field texts
// and through the real dialogs: the worked examples and rules of the dialogs, the R references,
// which empty fields show their rule, and inputs at the edge of what the fields accept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kelvor/distributions/continuous_forms.h"
#include "kelvor/distributions/continuous_press_harness.h"
#include "kelvor/distributions/continuous_press_inputs.h"
#include "kelvor/fields/number_texts.h"
#include "testsupport/reference_table.h"

namespace kelvor {
namespace {

struct Press {
    int templateId;
    std::vector<std::string> typed;  // the input fields, in field order
    std::string result;              // the result field after the press
    FieldTexts shown = {};           // input fields whose text the press replaced
    std::string before = "";         // the result field before the press
};

std::ostream &operator<<(std::ostream &os, const Press &p) {
    os << p.templateId << ":";
    for (const std::string &t : p.typed) os << " [" << t << "]";
    return os;
}

// The dialogs' own examples and rules.
const Press kExamples[] = {
    // normal probability with mean and standard deviation
    {100, {"1.96", "0", "1"}, "0.975"},
    {100, {"1.96", "0", "0"}, "Error", {{103, "s>0.0"}}},
    {100, {"1.96", "0", "-2"}, "Error", {{103, "s>0.0"}}},
    {100, {"1.96", "0", ""}, "Error", {{103, "Error"}}},
    {100, {"12a", "0", "1"}, "Error", {{101, "Error"}}},
    // standard normal probability; a refused z leaves the result as it was
    {2900, {"1.96"}, "0.975"},
    {2900, {""}, "0.975", {{101, "Error"}}, "0.975"},
    {2900, {"12a"}, "0.5", {{101, "Error"}}, "0.5"},
    // standard normal quantile with its end texts
    {200, {"0.975"}, " 1.9604"},
    {200, {"0.5"}, " 0.0000"},
    {200, {"0"}, "<=-5.0"},
    {200, {"0.0000005"}, "<=-5.0"},
    {200, {"5e-7"}, "<=-5.0"},
    {200, {"1"}, ">=5.0"},
    {200, {"0.9999995"}, ">=5.0"},
    {200, {"1.5"}, "Error", {{101, "0<=p<=1"}}},
    {200, {"-0.1"}, "Error", {{101, "0<=p<=1"}}},
    {200, {""}, "Error", {{101, "Error"}}},
    // normal quantile with mean and standard deviation
    {300, {"0.975", "10", "2"}, " 13.921"},
    {300, {"0", "10", "2"}, "<=  0.0000"},
    {300, {"1", "10", "2"}, ">= 20.0000"},
    {300, {"0.5", "10", "0"}, "Error", {{103, "s>0.0"}}},
    {300, {"0.5", "10", "-2"}, "Error", {{103, "s>0.0"}}},
    {300, {"0.975", "10", ""}, "Error", {{103, "Error"}}},
    {300, {"", "10", "2"}, "Error", {{101, "Error"}}},
    {300, {"2", "10", "2"}, "Error", {{101, "0<=p<=1"}}},
    // a bound far beyond the fixed-point room of the buffer is shown in exponent form
    {300, {"0", "1e300", "1"}, "<=1.0000e+300"},
    {300, {"1", "-1e300", "1"}, ">=-1.0000e+300"},
    // central t
    {400, {"2", "10"}, "0.963"},
    {400, {"-2", "10"}, "0.037"},
    {400, {"2", "0"}, "Error", {{102, "df>0"}}},
    {400, {"2", ""}, "Error", {{102, "Error"}}},
    {500, {"0.975", "10"}, "2.228"},
    {500, {"0", "10"}, "Error", {{101, "0<p<1"}}},
    {500, {"1", "10"}, "Error", {{101, "0<p<1"}}},
    {500, {"0.975", ""}, "Error", {{102, "df>0"}}},
    // non-central t; nc takes any number
    {600, {"2", "10", "1"}, "0.808"},
    {700, {"0.5", "10", "1"}, "1.026"},
    // a failure the library reports shows "Overflow", never its message
    {600, {"2", "10", "1e305"}, "Overflow"},
    {700, {"0.5", "", "1"}, "Error", {{102, "df>0"}}},
    {700, {"1", "10", "1"}, "Error", {{101, "0<p<1"}}},
    // chi-square
    {800, {"3.841", "1"}, "0.95"},
    {800, {"0", "3"}, "0"},
    {800, {"-1", "3"}, "Error", {{101, "chi>=0"}}},
    {800, {"3.841", ""}, "Error", {{102, "Error"}}},
    {800, {"3.841", "0"}, "Error", {{102, "df>0"}}},
    {900, {"0.95", "1"}, "3.841"},
    {900, {"0", "1"}, "0"},
    {900, {"1", "1"}, "Error", {{101, "0<=p<1"}}},
    {900, {"0.95", ""}, "Error", {{102, "df>0.0"}}},
    // non-central chi-square
    {1000, {"3.841459", "1", "5"}, "0.391"},
    {1000, {"3", "2", "0"}, "0.777"},
    {1000, {"3", "2", "-1"}, "Error", {{103, "nc>=0"}}},
    {1000, {"-1", "2", "-1"}, "Error", {{101, "c>=0"}, {103, "nc>=0"}}},
    {1100, {"0.5", "4", "2"}, "5.167"},
    {1100, {"0.5", "4", "0"}, "3.357"},
    {900, {"0.5", "4"}, "3.357"},
    {1100, {"1", "4", "2"}, "Error", {{101, "0<=p<1"}}},
    // gamma with shape a and scale b
    {1200, {"2", "2", "1"}, "0.594"},
    {1200, {"3", "1.5", "2"}, "0.608"},
    {800, {"3", "3"}, "0.608"},
    {1200, {"2", "2", "0"}, "Error", {{103, "b=0"}}},
    {1200, {"2", "2", "-3"}, "Error", {{103, "b=0"}}},
    {1200, {"2", "0", "1"}, "Error", {{102, "a>0.0"}}},
    {1200, {"-1", "2", "-3"}, "Error", {{101, "g>=0"}, {103, "b=0"}}},
    {1300, {"0.5", "2", "1"}, "1.678"},
    {1300, {"0.5", "2", ""}, "Error", {{103, "b=0"}}},
    {1300, {"1", "2", "1"}, "Error", {{101, "0<=p<1"}}},
    // central F
    {1400, {"4", "2", "10"}, "0.947"},
    {1400, {"0", "2", "10"}, "0"},
    {1400, {"-1", "2", "10"}, "Error", {{101, "f>=0"}}},
    {1400, {"4", "2", ""}, "Error", {{103, "df2>0"}}},
    {1500, {"0.95", "2", "10"}, "4.103"},
    {1500, {"0", "2", "10"}, "0"},
    {1500, {"1", "2", "10"}, "Error", {{101, "0<=p<1"}}},
    // non-central F
    {1600, {"4", "2", "10", "3"}, "0.743"},
    {1600, {"4", "2", "10", "0"}, "0.947"},
    {1600, {"4", "2", "10", "-1"}, "Error", {{104, "ncp>=0"}}},
    {1700, {"0.5", "2", "10", "3"}, "2.154"},
    {1700, {"0.95", "2", "10", "0"}, "4.103"},
    {1700, {"1", "2", "10", "3"}, "Error", {{101, "0<=p<1"}}},
    {1700, {"0.5", "2", "10", "-1"}, "Error", {{104, "ncp>=0"}}},
    // beta: x is read first and passed last
    {1800, {"0.4", "2", "3"}, "0.525"},
    {1800, {"0", "2", "3"}, "0"},
    {1800, {"1", "2", "3"}, "1"},
    {1800, {"1.5", "2", "3"}, "Error", {{101, "0<=x<=1"}}},
    {1800, {"0.4", "", "3"}, "Error", {{102, "a>0"}}},
    {1800, {"0.4", "2", "0"}, "Error", {{103, "b>0"}}},
    {3500, {"0.5", "2", "3"}, "0.386"},
    {3500, {"0.525", "2", "3"}, "0.4"},
    {3500, {"0", "2", "3"}, "0"},
    {3500, {"1", "2", "3"}, "1"},
    {3500, {"1.2", "2", "3"}, "Error", {{101, "0<=p<=1"}}},
};

// Every field is read as at most nine characters and must hold one whole number; a dialog's edit
// takes no more than nine.
const Press kReading[] = {
    {2900, {"0.0000001e5"}, "0.5"},        // read as 1e-7, not 0.01
    {400, {"2", "1.0000000e1"}, "0.852"},  // read as df 1, not 10
    {400, {" 2", "10"}, "0.963"},
    {400, {"2 ", "10"}, "Error", {{101, "Error"}}},
    {400, {"2e0", "1e1"}, "0.963"},
    {1400, {"4x", "2", ""}, "Error", {{101, "Error"}, {103, "df2>0"}}},
};

// The reference results computed by R (tools/refdata/continuous_dialogs.R).
std::vector<Press> ReferencePresses() {
    std::vector<Press> presses;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("continuous_dialogs.csv")) {
        Press p{static_cast<int>(row.Number("template")), {}, row.Text("result")};
        for (const char *field : {"f1", "f2", "f3", "f4"})
            if (!row.Text(field).empty()) p.typed.push_back(row.Text(field));
        presses.push_back(p);
    }
    return presses;
}

class PressTest : public ::testing::TestWithParam<PressHarness::Kind> {
protected:
    void Check(const Press &p) {
        SCOPED_TRACE(::testing::PrintToString(p));
        const ContinuousForm *form = forms::FindForm(p.templateId);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->InputCount(), p.typed.size());
        FieldTexts texts;
        for (std::size_t i = 0; i < p.typed.size(); ++i) texts[form->inputs[i].id] = p.typed[i];
        texts[form->resultId] = p.before;

        const FieldTexts after = harness_.Press(*form, texts);

        EXPECT_EQ(after.at(form->resultId), p.result);
        for (std::size_t i = 0; i < p.typed.size(); ++i) {
            const int id = form->inputs[i].id;
            const auto replaced = p.shown.find(id);
            EXPECT_EQ(after.at(id),
                      replaced != p.shown.end() ? replaced->second : harness_.Holds(form->inputs[i], p.typed[i]))
                << "field " << id;
        }
    }

    PressHarness harness_{GetParam()};
};

TEST_P(PressTest, ExamplesAndRules) {
    for (const Press &p : kExamples) Check(p);
}

TEST_P(PressTest, FieldsAreReadAsNineCharactersOfOneNumber) {
    for (const Press &p : kReading) Check(p);
}

TEST_P(PressTest, AgreesWithReferences) {
    for (const Press &p : ReferencePresses()) Check(p);
}

TEST_P(PressTest, EmptyFieldShowsErrorOrItsRule) {
    for (const EmptyField &e : kEmptyFields) {
        for (std::size_t i = 0; i < e.good.size(); ++i) {
            Press p{e.templateId, e.good, "Error"};
            p.typed[i] = "";
            const ContinuousForm *form = forms::FindForm(e.templateId);
            ASSERT_NE(form, nullptr);
            p.shown[form->inputs[i].id] = e.shows[i];
            if (!form->errorIntoResult) p.result = p.before = "0.5";
            Check(p);
        }
    }
}

// A result is the library's text of a finite number, a bound, or "Overflow"; never a text that
// is not a number, nor "inf" or "nan".
bool IsResultText(const std::string &text) {
    if (text == "Overflow") return true;
    std::string number = text;
    if (number.rfind("<=", 0) == 0 || number.rfind(">=", 0) == 0) number = number.substr(2);
    double value = 0.0;
    return ParseDouble(number.c_str(), value) == 0 && std::isfinite(value);
}

// Whatever the fields accept, a press ends and shows a result, huge or tiny inputs included.
TEST_P(PressTest, ExtremeAcceptedInputsGiveAResult) {
    for (const EmptyField &e : kEmptyFields) {
        const ContinuousForm *form = forms::FindForm(e.templateId);
        ASSERT_NE(form, nullptr);
        for (std::size_t i = 0; i < e.good.size(); ++i) {
            for (const char *extreme : kExtremeInputs) {
                if (!form->inputs[i].Accepts(std::strtod(extreme, nullptr))) continue;
                FieldTexts texts;
                for (std::size_t j = 0; j < e.good.size(); ++j)
                    texts[form->inputs[j].id] = j == i ? extreme : e.good[j];
                const FieldTexts after = harness_.Press(*form, texts);
                EXPECT_TRUE(IsResultText(after.at(form->resultId)))
                    << e.templateId << " field " << form->inputs[i].id << " = " << extreme << ": ["
                    << after.at(form->resultId) << "]";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Continuous, PressTest, ::testing::ValuesIn(PressHarness::Kinds()), [](const auto &info) {
    return PressHarness::Name(info.param);
});

}  // namespace
}  // namespace kelvor
