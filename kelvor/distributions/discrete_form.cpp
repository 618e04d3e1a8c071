#include "kelvor/distributions/discrete_form.h"

#include <span>

namespace kelvor {

std::size_t DiscreteForm::InputCount() const {
    std::size_t n = 0;
    while (n < inputs.size() && inputs[n].id != 0) ++n;
    return n;
}

std::size_t DiscreteForm::RulesAcross() const {
    std::size_t n = 0;
    while (n < across.size() && across[n].id != 0) ++n;
    return n;
}

void SetupDiscreteForm(const DiscreteForm &form, Fields &fields) {
    if (!form.clearedAtSetup) return;
    for (std::size_t i = 0; i < form.InputCount(); ++i) fields.SetText(form.inputs[i].id, "");
    fields.SetText(form.probability.id, "");
    fields.SetText(form.distribution.id, "");
}

void RunDiscreteForm(const DiscreteForm &form, Fields &fields) {
    DiscreteValues values{};
    int errors = ReadInputs(fields, std::span(form.inputs.data(), form.InputCount()), values);
    errors += CheckAcross(fields, std::span(form.across.data(), form.RulesAcross()), values);
    if (errors != 0) {
        const NumberResult results[] = {form.probability, form.distribution};
        WriteEach(fields, results, "Error");
        return;
    }
    form.compute(form, values, fields);
}

}  // namespace kelvor
