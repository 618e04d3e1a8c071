#pragma once
// The number-field routines every dialog reads and writes its fields with. They work
// the same under any locale: the decimal point is always '.'.
#include "platform/framework/edit.h"

#include <string>

namespace kelvor {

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

// Reads at most nine characters of `field`; an empty field or one that is not a number
// gets "Error". Returns the errors found: 2 for an empty field, 1 for one that is not a
// number, 0 with `value` set.
int ReadEditDouble(platform::TEdit *field, double &value);

// Writes x as "%*.*f" would (right-aligned in at least `width` characters, `precision`
// decimals) into `field` when one is given. A text longer than 29 characters is written
// in exponent form instead, so it still fits the 30-byte buffer.
void ShowDouble(platform::TEdit *field, int width, int precision, double x);

// The text ShowDouble writes (at most 29 characters).
std::string FormatDouble(int width, int precision, double x);

} // namespace kelvor
