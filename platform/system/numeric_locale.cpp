#include "platform/system/numeric_locale.h"

#include <clocale>

namespace platform {

void UseCNumberFormat() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace platform
