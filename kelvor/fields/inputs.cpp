/*
 * Carries out a dialog's tables: reads and tests each input, tests the rules that join several
 * inputs, and writes the results. ReadInputs must fill the values before CheckAcross looks at
 * them; both return counts that the caller can add up.
 */
#include "kelvor/fields/inputs.h"

namespace kelvor {

bool NumberInput::Accepts(double x) const {
    for (const Rule &rule : rules)
        if (rule.text != nullptr && !rule.accepts.Accepts(x)) return false;
    return true;
}

int ReadInputs(Fields &fields, std::span<const NumberInput> inputs, std::span<double> values) {
    int errors = 0;
    // Stops at the shorter span, so inputs without a place in `values` are not read.
    for (std::size_t i = 0; i < inputs.size() && i < values.size(); ++i) {
        const NumberInput &input = inputs[i];
        // Set first because a failed read leaves the value alone.
        values[i] = input.start;
        errors += fields.ReadNumber(input.id, input.width, values[i]);
        // No early exit: a value that breaks both rules counts twice and shows the second text.
        for (const Rule &rule : input.rules) {
            if (rule.text != nullptr && !rule.accepts.Accepts(values[i])) {
                fields.SetText(input.id, rule.text);
                ++errors;
            }
        }
    }
    return errors;
}

int CheckAcross(Fields &fields, std::span<const CrossRule> rules, std::span<const double> values) {
    int errors = 0;
    for (const CrossRule &rule : rules) {
        if (!rule.accepts(values)) {
            fields.SetText(rule.id, rule.text);
            ++errors;
        }
    }
    return errors;
}

void ShowResult(Fields &fields, const NumberResult &result, double x) {
    fields.ShowDouble(result.id, result.width, result.precision, x);
}

void WriteEach(Fields &fields, std::span<const NumberResult> results, const std::string &text) {
    for (const NumberResult &result : results) fields.SetText(result.id, text);
}

}  // namespace kelvor
