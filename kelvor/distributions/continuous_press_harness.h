// Presses the compute button of a continuous distribution dialog, either on plain field texts
// or through a real dialog window driven by control id, so one table of cases checks both.
#ifndef KELVOR_DISTRIBUTIONS_CONTINUOUS_PRESS_HARNESS_H
#define KELVOR_DISTRIBUTIONS_CONTINUOUS_PRESS_HARNESS_H

#include <string>
#include <vector>

#include "kelvor/distributions/continuous_form.h"
#include "kelvor/distributions/field_texts.h"

namespace kelvor {

class PressHarness {
 public:
  enum class Kind { Texts, Dialog };
  static std::vector<Kind> Kinds() { return {Kind::Texts, Kind::Dialog}; }
  static std::string Name(Kind kind) { return kind == Kind::Texts ? "Texts" : "Dialog"; }

  explicit PressHarness(Kind kind) : kind_(kind) {}

  // The texts of the form's edits after one press, starting from `texts`.
  FieldTexts Press(const ContinuousForm &form, const FieldTexts &texts) const;

 private:
  Kind kind_;
};

// Sets up a Qt application for the dialog presses once per test program.
void EnsureApplication();

}  // namespace kelvor

#endif
