#include "kelvor/distributions/continuous_form.h"

#include <span>

namespace kelvor {

void ClearForm(const ContinuousForm &form, Fields &fields) {
    for (std::size_t i = 0; i < form.InputCount(); ++i) fields.SetText(form.inputs[i].id, "");
    fields.SetText(form.resultId, "");
}

void RunForm(const ContinuousForm &form, Fields &fields) {
    FormValues values{};
    // An unreadable field is tested on its starting value, so a start outside the range shows
    // the rule text rather than "Error".
    const int errors = ReadInputs(fields, std::span(form.inputs.data(), form.InputCount()), values);
    if (errors != 0) {
        if (form.errorIntoResult) fields.SetText(form.resultId, "Error");
        return;
    }
    fields.SetText(form.resultId, form.compute(values));
}

}  // namespace kelvor
