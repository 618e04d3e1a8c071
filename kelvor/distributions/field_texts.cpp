#include "kelvor/distributions/field_texts.h"

#include "kelvor/shell/number_fields.h"

namespace kelvor {

namespace {

class TextFields final : public FormFields {
 public:
  explicit TextFields(FieldTexts &texts) : texts_(texts) {}

  // As the number fields read an edit: "Error" into a field that is empty or holds no number.
  int ReadDouble(int id, double &value) override {
    const int errors = ReadDoubleText(texts_[id], value);
    if (errors != 0) texts_[id] = "Error";
    return errors;
  }

  void WriteText(int id, const std::string &text) override { texts_[id] = text; }

 private:
  FieldTexts &texts_;
};

}  // namespace

FieldTexts PressCompute(const ContinuousForm &form, FieldTexts texts) {
  TextFields fields(texts);
  RunForm(form, fields);
  return texts;
}

}  // namespace kelvor
