/*
 * Each function hands CallProbed a numeric routine with its capitalised text variant, so a failure
 * the library records comes back as an empty optional.
 */
#include "kelvor/tests/chi_square_calls.h"

#include "kelvor/fields/text_variant_call.h"
#include "ormund.h"

namespace kelvor {

std::optional<double> ChiSquareBelow(double x, double df) { return CallProbed(probchi, Probchi, x, df); }

std::optional<double> ChiSquareQuantile(double p, double df) { return CallProbed(probchii, Probchii, p, df); }

std::optional<double> NoncentralChiSquareBelow(double x, double df, double nc) {
    return CallProbed(ncchi, Ncchi, x, df, nc);
}

}  // namespace kelvor
