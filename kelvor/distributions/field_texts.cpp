#include "kelvor/distributions/field_texts.h"

#include "kelvor/shell/number_fields.h"

namespace kelvor {

namespace {

class TextFields final : public FormFields {
 public:
  explicit TextFields(FieldTexts &texts) : texts_(texts) {}

  // As the number fields read an edit: at most nine characters, "Error" into a field that is
  // empty or holds no number.
  int ReadDouble(int id, double &value) override {
    const std::string text = texts_[id].substr(0, 9);
    int errors = 0;
    if (text.empty()) {
      texts_[id] = "Error";
      ++errors;
    }
    double read = 0.0;
    if (ParseDouble(text.c_str(), read) != 0) {
      texts_[id] = "Error";
      ++errors;
    }
    if (errors == 0) value = read;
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
