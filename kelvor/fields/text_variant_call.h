#pragma once
// One call of a library text variant with a fresh text result buffer: the text the library wrote,
// or nothing when it recorded a failure (its message in the buffer is never shown).
#include "kelvor/fields/number_texts.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace kelvor {

template <typename... Args>
std::optional<std::string> CallTextVariant(int (*variant)(char *buffer, Args...), Args... args) {
    char buffer[kResultBufferSize] = {};
    FillBlanks(buffer, kResultBufferSize);
    if (variant(buffer, args...) != 0) return std::nullopt;
    return std::string(buffer, strnlen(buffer, kResultBufferSize));
}

// The value of a library function, or nothing where the library records a failure for these
// arguments (its failure value is no result) or gives a value that is not a number. The library's
// error state is not exported, so the call is probed through the function's text variant first.
template <typename... Args>
std::optional<double> CallProbed(double (*function)(Args...), int (*variant)(char *buffer, Args...), Args... args) {
    if (!CallTextVariant(variant, args...)) return std::nullopt;
    const double value = function(args...);
    if (std::isnan(value)) return std::nullopt;
    return value;
}

}  // namespace kelvor
