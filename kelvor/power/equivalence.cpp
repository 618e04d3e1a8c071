/*
 * Supplies the shared steps of an equivalence calculation and keeps no state of its own; inputs
 * and results live in the controls behind Fields. RunMeanEquivalence shows the order: read the
 * type, test the range left, and go on to QuantileSum and ShowSampleSize only when some is left.
 * That test keeps a zero d out of the later division.
 */
#include "kelvor/power/equivalence.h"

#include "ormund.h"

#include <cmath>

namespace kelvor {

using namespace equivalence_ids;

namespace {

// Below this a range is taken as used up by the difference.
constexpr double kNoRangeLeft = 1e-15;
// Westlake takes the coverage's whole error only when the compounds differ by more than this.
constexpr double kSameCompounds = 1e-8;

constexpr int kTherapeutic = 0;
constexpr int kWestlake = 1;
constexpr const char *kTherapeuticText = "Therapeutic";

constexpr int kNWidth = 6;

}  // namespace

void SetupTypeList(Fields &fields) { fields.SetItems(kType, {kTherapeuticText, "Westlake"}, kTherapeutic); }

EquivalenceType ReadType(Fields &fields) {
    const ListChoice types[] = {{'T', kTherapeutic}, {'W', kWestlake}};
    return fields.ReadChoice(kType, types, kTherapeutic, kTherapeuticText) == kWestlake ? EquivalenceType::Westlake
                                                                                        : EquivalenceType::Therapeutic;
}

double QuantileSum(EquivalenceType type, double level, double coverage, double difference) {
    const double alpha = 1.0 - level;
    const double beta = 1.0 - coverage;
    double f1 = 0.5, f2 = 0.5;
    if (type == EquivalenceType::Westlake) {
        f1 = 1.0;
        // At level 0.95 and coverage 0.90 this gives 1.645 + 1.282 for differing compounds and
        // 1.645 + 1.645 for equal ones.
        f2 = std::fabs(difference) > kSameCompounds ? 1.0 : 0.5;
    }
    return probnormi(1.0 - f1 * alpha) + probnormi(1.0 - f2 * beta);
}

RangeLeft RangeLeftOf(double d) {
    // Tested before the sign, so a rounding residue does not count as range: 0.1 - (0.3 - 0.2)
    // leaves about 2.8e-17.
    if (std::fabs(d) < kNoRangeLeft) return RangeLeft::None;
    return d < 0.0 ? RangeLeft::Exceeded : RangeLeft::Some;
}

std::string ErrorStatus(RangeLeft left, const char *difference) {
    std::string status = kErrorStatus;
    if (left == RangeLeft::None) status += std::string(" A = ") + difference + ", so infinite n.";
    if (left == RangeLeft::Exceeded) status += std::string(" A < ") + difference + ", so no n.";
    return status;
}

void ShowSampleSize(Fields &fields, double n) {
    // A NaN fails this test too and shows as "Overflow".
    if (std::isfinite(n))
        fields.ShowDouble(kN, kNWidth, 0, n);
    else
        fields.SetText(kN, "Overflow");
}

}  // namespace kelvor
