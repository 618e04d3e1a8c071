// Whatever the fields accept, a press of a test dialog ends and every result field shows a
// number, "Error", the dashes of a limit not asked for, or nothing: never "inf" or "nan".
#include "kelvor/fields/number_texts.h"
#include "kelvor/fields/text_fields.h"
#include "kelvor/tests/test_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelvor {
namespace {

// One form with what to type into it and what to read back. An id in `numbers` also has a text in
// `good`; a new input has to be entered in both, since only the ids in `numbers` are varied.
struct Inputs {
    const TestForm *form;
    FieldTexts good;           // inputs that compute, the lists included
    std::vector<int> numbers;  // the number fields, each tried with every extreme
    std::vector<int> results;  // the fields a press writes numbers into
};

// Field ids belong to their form: 105 holds 0.05 in the one-sample rows but 3 in the two-sample
// ones, so every row carries its own lists.
const Inputs kInputs[] = {
    {&forms::kOneSampleZ,
     {{101, "10.5"}, {102, "2"}, {103, "16"}, {104, "10"}, {105, "0.05"}},
     {101, 102, 103, 104, 105},
     {107, 108, 109, 110, 113}},
    {&forms::kOneSampleT,
     {{101, "10.5"}, {102, "2"}, {103, "16"}, {104, "10"}, {105, "0.05"}},
     {101, 102, 103, 104, 105},
     {107, 108, 109, 110, 113}},
    {&forms::kTwoSampleT,
     {{101, "10"}, {102, "2"}, {103, "10"}, {104, "8"}, {105, "3"}, {106, "12"}, {114, "0"}, {116, "0.05"}},
     {101, 102, 103, 104, 105, 106, 114, 116},
     {107, 108, 109, 110, 113, 117, 118, 119, 120, 123}},
    {&forms::kTwoSampleZ,
     {{101, "10"}, {102, "2"}, {103, "10"}, {104, "8"}, {105, "3"}, {106, "12"}, {114, "0"}, {116, "0.05"}},
     {101, 102, 103, 104, 105, 106, 114, 116},
     {107, 108, 109, 110, 113}},
    {&forms::kOneProportion,
     {{101, "0.6"}, {102, "50"}, {103, "0.5"}, {104, "0.6"}, {105, "0.05"}},
     {101, 102, 103, 104, 105},
     {139, 108, 109, 110, 162, 136, 137}},
    {&forms::kTwoProportions,
     {{101, "0.5"}, {103, "40"}, {104, "0.3"}, {106, "40"}, {114, "0"}, {116, "0.05"}},
     {101, 103, 104, 106, 114, 116},
     {107, 108, 109, 110, 137, 138, 139}},
};

// Values at the edges of double and of the usual input ranges. Squaring 1e300 overflows to
// infinity and squaring 1e-300 underflows to 0, which a later division could turn into inf or nan;
// 4.9e-324 is the smallest positive double. 0.9999999 lies just inside a probability's range,
// while 2 and -1e-300 lie outside it.
const char *const kExtremes[] = {"1e308",
                                 "-1e308",
                                 "1e300",
                                 "1e-300",
                                 "4.9e-324",
                                 "1e11",
                                 "999999999",
                                 "1e-10",
                                 "0.9999999",
                                 "1e-7",
                                 "-1e-300",
                                 "2"};

// The fixed texts are accepted before parsing, the empty one included, so a press that refuses its
// input and clears the results passes. Any other text must parse and be finite, which turns down
// inf and nan even if the parser reads them.
bool IsShownNumber(const std::string &text) {
    if (text.empty() || text == "Error" || text == "----" || text == "------") return true;
    double value = 0.0;
    return ParseDouble(text.c_str(), value) == 0 && std::isfinite(value);
}

// Crosses each listed field and extreme with three sides, two variance texts and both checkbox
// states: 12 presses per extreme, 5328 in all. Every press starts from new fields, so no result
// can be left over from the one before.
TEST(ExtremeInputs, EveryResultIsANumberOrAText) {
    for (const Inputs &in : kInputs) {
        for (int id : in.numbers) {
            for (const char *extreme : kExtremes) {
                for (const char *sides : {"Two", "Left", "Right"}) {
                    for (const char *variances : {"equal", "unequal"}) {
                        for (bool corrected : {false, true}) {
                            TextFields fields;
                            // Comes before the typed texts, so that nothing the set-up writes can
                            // replace them.
                            in.form->setUp(fields);
                            for (const auto &[field, text] : in.good) fields.SetText(field, text);
                            // Has to follow the good inputs, whose loop would otherwise put the
                            // ordinary value back.
                            fields.SetText(id, extreme);
                            for (int list : {106, 115, 147}) fields.SetText(list, sides);
                            fields.SetText(121, variances);
                            // One flag drives both checkboxes, so they are tried both on or both
                            // off, never mixed.
                            fields.SetChecked(141, corrected);
                            fields.SetChecked(149, corrected);
                            in.form->press(fields);
                            // A failed expectation does not end the loops, so one run reports all
                            // the failing combinations, each with its form, field, extreme and
                            // shown text.
                            for (int result : in.results)
                                EXPECT_TRUE(IsShownNumber(fields.TextOf(result)))
                                    << in.form->templateId << " field " << id << " = " << extreme << ", " << sides
                                    << ", " << variances << (corrected ? ", corrected" : "") << ": " << result << " ["
                                    << fields.TextOf(result) << "]";
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelvor
