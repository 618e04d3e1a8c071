// A press of a distribution dialog's compute button on plain field texts, without a window:
// the texts of the dialog's edits in, the texts after the press out.
#ifndef KELVOR_DISTRIBUTIONS_FIELD_TEXTS_H
#define KELVOR_DISTRIBUTIONS_FIELD_TEXTS_H

#include <map>
#include <string>

#include "kelvor/distributions/continuous_form.h"

namespace kelvor {

using FieldTexts = std::map<int, std::string>;  // control id -> text

// Fields missing from the map read as empty.
FieldTexts PressCompute(const ContinuousForm &form, FieldTexts texts);

}  // namespace kelvor

#endif
