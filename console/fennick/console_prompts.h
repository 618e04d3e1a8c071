// Prompted reads that ask again until they get what they need. Text that holds no number is
// dropped with the rest of its line; the end of input ends the program (the console run time).
#pragma once

#include <functional>
#include <string>

namespace fennick {

// Prints the prompt, reads one number; asks again while no number converts or valid refuses it.
int askint(const std::function<void()> &prompt, const std::function<bool(int)> &valid);
float askfloat(
    const std::function<void()> &prompt, const std::function<bool(float)> &valid = [](float) { return true; });
// One word of at most 79 characters; the rest of a longer word is dropped. A word that can't be
// read as a text is dropped with its line and asked again.
std::string askword(const char *prompt);

// A prompt that is one fixed text.
std::function<void()> says(const char *text);

}  // namespace fennick
