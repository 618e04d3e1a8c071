// The shape shared by the continuous distribution dialogs: a few numeric inputs, each with a
// starting value and a range rule whose text goes into the offending field, one computation
// that turns the values into the text of the result field, and the ids of the three buttons.
#ifndef KELVOR_DISTRIBUTIONS_CONTINUOUS_FORM_H
#define KELVOR_DISTRIBUTIONS_CONTINUOUS_FORM_H

#include <array>
#include <cstddef>
#include <string>

namespace kelvor {

// The ranges the rules of these dialogs accept. Every comparison is written so that a value
// that is not a number falls outside every range.
enum class Accepts {
  Any,           // no rule
  NonNegative,   // x >= 0
  Positive,      // x > 0
  UnitClosed,    // 0 <= x <= 1
  UnitHalfOpen,  // 0 <= x < 1
  UnitOpen,      // 0 < x < 1
};

bool IsAccepted(Accepts range, double x);

struct FormInput {
  int id;                // the edit's control id
  double start;          // kept when the field cannot be read
  Accepts accepts;
  const char *ruleText;  // written into the field for a value outside the range; null for Any
};

constexpr std::size_t kMaxFormInputs = 4;
using FormValues = std::array<double, kMaxFormInputs>;

// The computation: the input values, in field order, to the text of the result field.
using FormCompute = std::string (*)(const FormValues &values);

struct ContinuousForm {
  int templateId;
  int computeId;
  int helpId;
  int resultId;
  unsigned long helpContext;
  std::array<FormInput, kMaxFormInputs> inputs;  // in field order; unused entries have id 0
  FormCompute compute;
  // The standard normal probability leaves its result alone when its input is refused.
  bool errorIntoResult = true;

  std::size_t InputCount() const {
    std::size_t n = 0;
    while (n < inputs.size() && inputs[n].id != 0) ++n;
    return n;
  }
};

// Where a press of the compute button reads numbers and writes texts: the real edits of a dialog,
// or a table of field texts.
class FormFields {
 public:
  virtual ~FormFields() = default;
  // Reads the field as the number fields do (at most nine characters, "Error" into a field that
  // holds no number); gives the number of errors found and sets value only when there were none.
  virtual int ReadDouble(int id, double &value) = 0;
  virtual void WriteText(int id, const std::string &text) = 0;
};

// One press of the compute button.
void RunForm(const ContinuousForm &form, FormFields &fields);

}  // namespace kelvor

#endif
