/*
 * Reads the table category by category, narrowing the values to float and adding up the error
 * counts.
 */
#include "kelvor/fields/two_by_k_table.h"

namespace kelvor::two_by_k {

int ReadRows(Fields &fields, int k, Rows &rows) {
    rows = {};
    int errors = 0;
    // A k above 10 stops at the tenth category.
    for (int i = 0; i < k && i < kMaxCategories; ++i) {
        double reference = 0.0, alternative = 0.0;
        errors += fields.ReadEditDouble(kReferenceIds[i], reference);
        errors += fields.ReadEditDouble(kAlternativeIds[i], alternative);
        rows.reference[i] = static_cast<float>(reference);
        rows.alternative[i] = static_cast<float>(alternative);
    }
    return errors;
}

}  // namespace kelvor::two_by_k
