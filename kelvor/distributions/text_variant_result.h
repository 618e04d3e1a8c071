// The result text of one call of a library text variant: the buffer's text, or "Overflow" when
// the library recorded a failure (its message in the buffer is not shown).
#ifndef KELVOR_DISTRIBUTIONS_TEXT_VARIANT_RESULT_H
#define KELVOR_DISTRIBUTIONS_TEXT_VARIANT_RESULT_H

#include <cstring>
#include <string>

#include "kelvor/shell/number_fields.h"

namespace kelvor {

constexpr int kResultBufferSize = 40;

template <typename... Args>
std::string TextVariantResult(int (*variant)(char *buffer, Args...), Args... args) {
  char buffer[kResultBufferSize] = {};
  FillBlanks(buffer, kResultBufferSize);
  if (variant(buffer, args...) != 0) return "Overflow";
  return std::string(buffer, strnlen(buffer, kResultBufferSize));
}

}  // namespace kelvor

#endif
