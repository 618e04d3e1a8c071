#include "kelvor/distributions/continuous_form.h"

namespace kelvor {

bool IsAccepted(Accepts range, double x) {
  switch (range) {
    case Accepts::Any: return true;
    case Accepts::NonNegative: return x >= 0.0;
    case Accepts::Positive: return x > 0.0;
    case Accepts::UnitClosed: return x >= 0.0 && x <= 1.0;
    case Accepts::UnitHalfOpen: return x >= 0.0 && x < 1.0;
    case Accepts::UnitOpen: return x > 0.0 && x < 1.0;
  }
  return false;
}

void RunForm(const ContinuousForm &form, FormFields &fields) {
  const std::size_t count = form.InputCount();
  FormValues values{};
  for (std::size_t i = 0; i < count; ++i) values[i] = form.inputs[i].start;

  int errors = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const FormInput &input = form.inputs[i];
    errors += fields.ReadDouble(input.id, values[i]);
    // An unreadable field is tested on its starting value, so a start outside the range
    // shows the rule text rather than "Error".
    if (!IsAccepted(input.accepts, values[i])) {
      fields.WriteText(input.id, input.ruleText);
      ++errors;
    }
  }

  if (errors != 0) {
    if (form.errorIntoResult) fields.WriteText(form.resultId, "Error");
    return;
  }
  fields.WriteText(form.resultId, form.compute(values));
}

}  // namespace kelvor
