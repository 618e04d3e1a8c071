/*
 * Carries one press of a t or z power dialog from its controls to a single library call. The radio
 * groups first settle the sides and whether power or N is the result; the other one is then read
 * as input. Refusals are counted, and any of them ends the press before the call. The library
 * answers in text, which goes to the result field as it is.
 */
#include "kelvor/power/power_form.h"

#include "kelvor/fields/rules.h"
#include "kelvor/fields/text_variant_call.h"
#include "kelvor/power/power_reads.h"

namespace kelvor {

using namespace power_ids;
using power::ConvertInOrder;
using power::kInputError;
using power::RefuseOutside;

namespace {

// The sides codes of the library's power functions.
constexpr int kLowerTail = 1;
constexpr int kUpperTail = 2;
constexpr int kTwoTails = 3;

// The last checked button of the group wins.
int SidesOf(Fields &fields) {
    int sides = kTwoTails;
    if (fields.IsChecked(kLeft)) sides = kLowerTail;
    if (fields.IsChecked(kRight)) sides = kUpperTail;
    if (fields.IsChecked(kTwoSided)) sides = kTwoTails;
    return sides;
}

bool SolvesForPower(Fields &fields) {
    bool forPower = false;
    if (fields.IsChecked(kSolvePower)) forPower = true;
    // Checked last, so N is the result if both buttons or neither are checked.
    if (fields.IsChecked(kSolveN)) forPower = false;
    return forPower;
}

}  // namespace

void SetupPowerForm(Fields &fields) {
    fields.SetChecked(kTwoSided, true);
    fields.SetChecked(kSolveN, true);
}

void RunPowerForm(const PowerForm &form, Fields &fields) {
    double alpha = 0.05, power = 0.8, n = 1.0, sd = 1.0, difference = 1.0;
    const int sides = SidesOf(fields);
    const bool forPower = SolvesForPower(fields);
    const int resultId = forPower ? kPower : kN;
    const int givenId = forPower ? kN : kPower;

    int errors = 0;
    if (ConvertInOrder(fields, {{kAlpha, alpha}, {kStdDev, sd}, {kDifference, difference}}) != 0) {
        ++errors;
        fields.SetText(resultId, kInputError);
    } else if (ConvertInOrder(fields, {{givenId, forPower ? n : power}}) != 0) {
        ++errors;
        fields.SetText(givenId, kInputError);
    }
    errors += RefuseOutside(fields, kStdDev, kPositive, sd);
    // The library sees alpha halved for two sides, so it would take a total alpha of 1.5.
    errors += RefuseOutside(fields, kAlpha, kUnitOpen, alpha);
    if (errors != 0) return;

    fields.SetText(resultId, power::kRunning);
    // A two-sided 0.05 reaches the library as 0.025, a one-sided one unchanged.
    const double tailAlpha = sides == kTwoTails ? alpha / 2.0 : alpha;
    // The positive rule on sd above keeps this from dividing by zero.
    const double es = difference / sd;
    const double tail = sides;
    const auto text = forPower ? CallTextVariant(form.powerAtN, es, tailAlpha, n, form.samples, tail)
                               : CallTextVariant(form.sampleSize, es, tailAlpha, power, form.samples, tail);
    fields.SetText(resultId, text.value_or(form.failureText));
}

}  // namespace kelvor
