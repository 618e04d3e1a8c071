#include "kelvor/power/two_proportions_form.h"

#include "kelvor/fields/rules.h"
#include "kelvor/fields/text_variant_call.h"
#include "kelvor/power/power_reads.h"
#include "ormund.h"

#include <optional>
#include <string>

namespace kelvor {

using namespace proportions_ids;
using power::ConvertInOrder;
using power::kInputError;
using power::RefuseOutside;

namespace {

// The library's failure text, also shown for P1 = P2, where no N reaches any power.
constexpr const char *kFailure = "Overflow";

// "Power" wins when both buttons are checked.
bool SolvesForPower(Fields &fields) {
    bool forPower = false;
    if (fields.IsChecked(kSolveN)) forPower = false;
    if (fields.IsChecked(kSolvePower)) forPower = true;
    return forPower;
}

}  // namespace

void SetupTwoProportions(Fields &fields) { fields.SetChecked(kSolveN, true); }

void RunTwoProportions(Fields &fields) {
    double alpha = 0.05, power = 0.8, n = 1.0, p1 = 0.5, p2 = 0.95;
    const bool forPower = SolvesForPower(fields);
    const int resultId = forPower ? kPower : kN;
    const int givenId = forPower ? kN : kPower;

    int errors = 0;
    // A number that cannot be read says so in the result field, as in the t and z dialogs, so no
    // earlier result stays on screen as if it belonged to the new inputs.
    if (ConvertInOrder(fields, {{kAlpha, alpha}, {kP1, p1}, {kP2, p2}}) != 0) {
        ++errors;
        fields.SetText(resultId, kInputError);
    } else if (ConvertInOrder(fields, {{givenId, forPower ? n : power}}) != 0) {
        ++errors;
        fields.SetText(givenId, kInputError);
    }
    errors += RefuseOutside(fields, kP1, kUnitClosed, p1);
    errors += RefuseOutside(fields, kP2, kUnitClosed, p2);
    errors += RefuseOutside(fields, kAlpha, kUnitOpen, alpha);
    if (errors != 0) return;

    fields.SetText(resultId, power::kRunning);
    std::optional<std::string> text;
    if (forPower)
        text = CallTextVariant(GetPower, alpha, n, p1, p2);
    else if (p1 != p2)  // with equal proportions the library answers its previous N
        text = CallTextVariant(GetN, alpha, power, p1, p2);
    fields.SetText(resultId, text.value_or(kFailure));
}

}  // namespace kelvor
