// Power and sample size for comparing two proportions: the p1-p2 dialog of the Power menu.
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

// Needed before the definition: a const object at namespace scope is otherwise visible to the
// linker only inside its own source file, and the topic could not be named from another one. The
// number in the name has to match `.context`.
extern const HelpTopic topic_1003;
// Ids have meaning only within one dialog: 103 is P1 here but alpha in PowerFields, and 107 is the
// power here but the standard deviation there. The failure texts name this dialog's own fields, so
// they are written out and not taken from PowerFailures. The example types P1 and P2 only and
// relies on alpha 0.05 and power 0.8 already standing in the dialog. Its numbers: pbar 0.4, d 0.2,
// n = (1.960 * 0.693 + 0.842 * 0.678)^2 / 0.04 = 93.0, corrected to 102.8 and rounded to 103. With
// that d, 2/d is 10, so an N of 10 or less shows alpha as the power.
const HelpTopic topic_1003 = {
    .context = 1003,
    .menu = "Power",
    .title = "Power and sample size for two proportions",
    .about = "The number per group that a two-sided test comparing two proportions needs, or the power of "
             "that test for a number per group, by the normal approximation with the continuity correction. "
             "With pbar = (P1 + P2) / 2, d = |P1 - P2| and z the normal quantile, the uncorrected size is "
             "n = (z(1 - alpha/2) sqrt(2 pbar (1 - pbar)) + z(power) sqrt(P1 (1 - P1) + P2 (1 - P2)))^2 / d^2, "
             "and the corrected one N = n/4 (1 + sqrt(1 + 4 / (n d)))^2.",
    .dialogs =
        {
            {.command = 1031,
             .templateId = 2300,
             .menuItem = "p1-p2",
             .caption = "Power and N ",
             .computes = "Solving for N: the corrected N per group, rounded to the nearest whole number (so its "
                         "power may fall a little short of the wanted power: the 474 the dialog opens with has "
                         "power 0.7996). Solving for Power: the power at N per Group, the inverse of the "
                         "corrected size, 1 - P(Z < (z(1 - alpha/2) sqrt(2 pbar (1 - pbar)) - sqrt(N - 2/d) d) / "
                         "sqrt(P1 (1 - P1) + P2 (1 - P2))), shown to 3 decimals.",
             .fields = {{103, "P1", "the proportion of group 1", "from 0 to 1", "ERR: input"},
                        {104, "P2", "the proportion of group 2", "from 0 to 1", "ERR: input"},
                        {105,
                         "Type I error, alpha",
                         "alpha, the type I error of the two-sided test",
                         "between 0 and 1, both excluded",
                         "ERR: input"},
                        {108,
                         "N per Group",
                         "the number in each group: the given N when solving for Power, "
                         "the result when solving for N",
                         "when solving for Power, a number above 0; it need not be whole (one that is no number "
                         "shows ERR: input here; the library refuses one of 0 or less, as told below)",
                         nullptr,
                         false,
                         true},
                        {107,
                         "Power, (1-beta)",
                         "the power: the wanted power when solving for N, the result "
                         "when solving for Power",
                         "when solving for N, a number between 0 and 1, both excluded (one that is no number "
                         "shows ERR: input here; the library refuses one outside, as told below)",
                         nullptr,
                         false,
                         true}},
             .example = WorkedExample{{{103, "0.5"}, {104, "0.3"}},
                                      {108, "103"},
                                      "telling 50% from 30% with a two-sided test at alpha 0.05 and power 0.8 "
                                      "takes 103 per group: 93.0 without the correction, 102.8 with it."},
             .notes = {"Solve for: N (checked when the dialog opens) or Power.",
                       "With P1 equal to P2 no N reaches any power: solving for N shows Overflow, and solving "
                       "for Power shows alpha. Where N is 2/d or less, the power shown is alpha too.",
                       "The normal quantiles are the library's rational approximation, good to about 0.00045: "
                       "at the usual alpha and power it moves a power by about 0.0002 or less and N by about "
                       "0.1% of its value or less, which changes the rounded N only where the exact size lies "
                       "that close to a half."},
             .button = "Go"},
        },
    .failures =
        {
            {"ERR: input (in the result)",
             "P1, P2 or Type I error, alpha does not hold one number. These fields take up to 19 characters, all "
             "of which must make one number, with no blank before or after it. Correct the field and press Go "
             "again; the fields keep what you typed."},
            {"ERR: input (in a field)",
             "The given N or power does not hold one number, or P1 or P2 lies outside 0 to 1, or alpha is not "
             "strictly between 0 and 1."},
            {"Overflow (in the result)",
             "The library refused the question: a power not strictly between 0 and 1, or an N of 0 or less; or "
             "P1 equals P2 while solving for N. Correct the field."},
            {"Running (in the result)", "Shown while the library computes; it is replaced by the result."},
        },
};

}  // namespace kelvor::help::topics
