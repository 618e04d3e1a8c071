#pragma once
// How the power and sample-size dialogs read their numbers: each field as at most nineteen
// characters converted as a whole, in a fixed order, the first that is not a number ending the
// conversions; the range tests of the values; and the texts they show for what they refuse.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"
#include "kelvor/fields/rules.h"

#include <initializer_list>

namespace kelvor::power {

// The width every number field of these dialogs is read at.
inline constexpr Width kReadWidth = Width::Nineteen;

// A number field's control object: it takes as many characters as a press reads from it.
constexpr ControlObject NumberEdit(int id) { return {ObjectKind::Edit, id, kReadWidth}; }

// An unreadable or out-of-range input.
inline constexpr const char *kInputError = "ERR: input";
// Written into the result field before the library is called.
inline constexpr const char *kRunning = "Running";

struct NumberToConvert {
    int id;
    double &value;  // keeps its start when the field is not converted
};

// Converts the fields in the order given; the id of the first that is not a number (the later
// ones are not converted), or 0 when every one was. No field is written.
int ConvertInOrder(Fields &fields, std::initializer_list<NumberToConvert> numbers);

// "ERR: input" into the field when `value` lies outside `range`; the errors found, 0 or 1.
int RefuseOutside(Fields &fields, int id, const Range &range, double value);

}  // namespace kelvor::power
