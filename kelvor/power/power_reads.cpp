/*
 * Reads and range-checks dialog numbers, leaving unreadable fields for the caller to report but
 * marking out-of-range ones itself.
 */
#include "kelvor/power/power_reads.h"

namespace kelvor::power {

int ConvertInOrder(Fields &fields, std::initializer_list<NumberToConvert> numbers) {
    for (const NumberToConvert &number : numbers)
        if (fields.ReadNumber(number.id, kReadWidth, number.value) != 0) return number.id;
    // Zero means success, so no converted field may have id 0.
    return 0;
}

int RefuseOutside(Fields &fields, int id, const Range &range, double value) {
    if (range.Accepts(value)) return 0;
    fields.SetText(id, kInputError);
    return 1;
}

}  // namespace kelvor::power
