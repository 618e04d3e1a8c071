#pragma once
// The number texts every dialog reads and writes its fields with, without any window: blank-filled
// buffers, the conversion of a whole text to a number, and the fixed format of the results. They
// work the same under any locale: the decimal point is always '.'.
#include <cstddef>
#include <string>

namespace kelvor {

// The text result buffer handed first to a library text variant: 38 blanks and two zeros.
inline constexpr int kResultBufferSize = 40;

// A number field is read as at most this many characters; the rest is ignored without notice.
inline constexpr std::size_t kNumberFieldChars = 9;

// length-2 blanks, then two zero bytes (a 40-byte buffer holds a text of 38 blanks).
// `length` is at least 3.
void FillBlanks(char *buffer, int length);

// Converts the whole of `text`: optional leading white space, optional sign, digits with
// an optional decimal point, an optional exponent (e or E, optional sign, digits).
// 0 = converted and `value` set; 1 = not a number, or beyond the range of a double
// (`value` untouched).
int ParseDouble(const char *text, double &value);

// Reads at most nine characters of `typed` as one number: 2 for an empty text, 1 for one that
// is not a number, 0 with `value` set.
int ReadDoubleText(const std::string &typed, double &value);

// The text ShowDouble writes: x as "%*.*f" would write it (right-aligned in at least `width`
// characters, `precision` decimals). A text longer than 29 characters is written in exponent
// form instead, so it still fits the 30-byte buffer.
std::string FormatDouble(int width, int precision, double x);

}  // namespace kelvor
