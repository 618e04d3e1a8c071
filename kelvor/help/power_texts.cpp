/*
 * Builds the help texts that several power dialogs share: two notes, a list of five fields and a
 * list of failure texts. The functions return new vectors on each call, with the caller's own
 * wording put in where the dialogs differ. The vectors hold plain pointers, so the strings passed
 * in must outlive them, as literals do.
 */
#include "kelvor/help/power_texts.h"

namespace kelvor::help {

// The radio buttons are not among the fields of PowerFields, so this note is where they are
// explained. The header's extern declaration gives the constant external linkage.
const char *const kPowerChoicesNote =
    "Solve for: N (checked when the dialog opens) or Power. Sides: 2-sided (checked when the dialog opens) "
    "rejects for a large statistic of either sign, alpha/2 in each tail, and its power counts both tails; "
    "Right rejects for a large statistic, to detect a difference above 0; Left rejects for a small one, to "
    "detect a difference below 0, so type the difference as a negative number.";

// Ties in with the "+5000" entry of PowerFailures; a change of the search limit touches both
// texts.
const char *const kPowerSearchNote =
    "The sample size is the smallest whole N from 2 upward whose power exceeds the wanted power. Where none "
    "can reach it, the search stops early: with Left and a positive difference (or Right and a negative one) "
    "the power lies below alpha at every N, and N shows 2; beyond 5000 it shows +5000.";

// Power (104) and N (105) are each input or result, hence `alsoResult`; the nullptr and false
// before it only fill the positions of `ruleText` and `ruleWhenEmpty`. What they show for a bad
// number is told in `accepts`.
std::vector<FieldHelp> PowerFields(const PowerSampleSize &n, const char *difference) {
    return {
        {103,
         "Type 1 error",
         "alpha, the type 1 error of the whole test",
         "between 0 and 1, both excluded",
         "ERR: input"},
        {104,
         "Power (1-beta)",
         "the power: the wanted power when solving for N, the result when solving for Power",
         "when solving for N, a number between 0 and 1, both excluded (one that is no number shows ERR: input "
         "here; the library refuses one outside, as told below)",
         nullptr,
         false,
         true},
        {105, n.label, n.meaning, n.accepts, nullptr, false, true},
        {107, "Standard Dev", "the standard deviation of one observation", "greater than 0", "ERR: input"},
        {108, "Difference to Detect", difference, "any number; negative to detect a difference below 0"},
    };
}

// The refusal comes after the three "ERR: input" entries, two of which point forward to it with
// "as told below"; keep that order.
std::vector<FailureHelp> PowerFailures(const FailureHelp &refusal) {
    return {
        {"ERR: input (in the result)",
         "Type 1 error, Standard Dev or Difference to Detect does not hold one number. These fields take up to "
         "19 characters, all of which must make one number (0.05, 1e-3), with no blank before or after it. "
         "Correct the field and press Go again; the fields keep what you typed."},
        {"ERR: input (in Power or N)",
         "The field read as the given value (Power when solving for N, N when solving for Power) does not "
         "hold one number. A number there outside its range is refused by the library, as told below."},
        {"ERR: input (in Type 1 error or Standard Dev)",
         "Alpha is not strictly between 0 and 1, or the standard deviation is not greater than 0."},
        refusal,
        {"+5000 (in N)",
         "More than 5000 per group would be needed (the search stops at 5000): the difference is very small "
         "against the standard deviation. Check the difference and the standard deviation, or ask for less "
         "power."},
        {"Running (in the result)", "Shown while the library computes; it is replaced by the result."},
    };
}

}  // namespace kelvor::help
