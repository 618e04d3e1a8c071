#pragma once
// What the two equivalence sample-size dialogs share: their buttons and help topic, the Type list,
// the normal quantiles of the level and the coverage, the test of the equivalence range left over
// after the difference, and the texts of the n field and the status line.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"

#include <string>

namespace kelvor {

namespace equivalence_ids {
inline constexpr int kRange = 101;  // the equivalence range A
inline constexpr int kN = 108;      // n per group
inline constexpr int kStatus = 110;
inline constexpr int kType = 147;
inline constexpr int kGo = 156;
inline constexpr int kHelp = 125;
}  // namespace equivalence_ids

inline constexpr unsigned long kEquivalenceHelp = 1025;

// The compute button is named to the kit right after its set-up.
inline constexpr FamilyCommands kEquivalenceCommands{
    equivalence_ids::kGo, equivalence_ids::kHelp, kEquivalenceHelp, true};

inline constexpr const char *kEnterData = "Enter Data";
inline constexpr const char *kErrorStatus = "There was an error. Re-enter data";

enum class EquivalenceType { Therapeutic, Westlake };

// The Type list with its two items, "Therapeutic" selected.
void SetupTypeList(Fields &fields);
// The type by the first character of the list's text; any other text is Therapeutic, written back.
EquivalenceType ReadType(Fields &fields);

// za + zb, the normal quantiles of the confidence level and of the coverage: Therapeutic takes
// each error in halves, Westlake the level's whole, and the coverage's whole too when the two
// compounds differ.
double QuantileSum(EquivalenceType type, double level, double coverage, double difference);

// What is left of the equivalence range A once the difference d = A - (standard - test) is taken.
enum class RangeLeft {
    Some,      // d > 0: a finite n
    None,      // |d| below 1e-15: A equals the difference, n is infinite
    Exceeded,  // d < 0: the difference is beyond A, no n can show equivalence
};
RangeLeft RangeLeftOf(double d);

// The status after a refused press: the error text, then why no n exists (`difference` names it:
// "ms-mt", "ps-pt").
std::string ErrorStatus(RangeLeft left, const char *difference);

// n, rounded up, in the n field at width 6; "Overflow" when it is beyond every number.
void ShowSampleSize(Fields &fields, double n);

}  // namespace kelvor
