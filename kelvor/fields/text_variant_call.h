#pragma once
// One call of a library text variant with a fresh text result buffer: the text the library wrote,
// or nothing when it recorded a failure (its message in the buffer is never shown).
#include "kelvor/fields/number_texts.h"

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

}  // namespace kelvor
