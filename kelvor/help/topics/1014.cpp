// Power and sample size of the one- and two-sample z tests: two dialogs of the Power menu.
#include "kelvor/help/help_topic.h"
#include "kelvor/help/power_texts.h"

namespace kelvor::help::topics {

namespace {

// Used in the notes of both dialogs, whose powers rest on the same quantile. The second figure
// follows from the first: for one tail the power is the normal probability below the shift less
// the critical value, and that curve is nowhere steeper than 0.399, so an error of 0.00045 moves
// the power by at most 0.00018, about 0.0002. If the first figure changes, the second has to be
// worked out again.
constexpr const char *kQuantile =
    "The critical value comes from the library's normal quantile, a rational approximation good to about "
    "0.00045, so a power may differ from the exact one by about 0.0002, and an N whose power lies that close "
    "to the wanted power may come out one higher or lower than with the exact quantile.";

}  // namespace

// Needed ahead of the definition: const alone would give topic_1014 internal linkage and hide it
// from other translation units.
extern const HelpTopic topic_1014;
// An example lists what differs from the opening values. In the first, N = 25 shifts the statistic
// by 5 x 0.5 = 2.5, and 2.5 - 1.645 gives power 0.804; N = 24 gives 0.789, not above 0.8. In the
// second, N = 16 shifts it by sqrt(8) = 2.828, and 2.828 - 1.960 gives 0.807. Field 105 is the
// result there and the input here, as the choice of what to solve for swaps the roles. Both
// dialogs have the same caption, so command and templateId tell them apart. The words \"as told
// below\" in the N fields point to the Overflow entry handed to PowerFailures.
const HelpTopic topic_1014 = {
    .context = 1014,
    .menu = "Power",
    .title = "Power and sample size of the z tests",
    .about = "The power of a z test (the standard deviation taken as known) for a given sample size, or the "
             "smallest sample size whose power exceeds a wanted power, from the normal distribution. With d "
             "the Difference to Detect divided by the Standard Dev, the statistic is shifted by sqrt(N) d in "
             "the one-sample test of N observations, and by sqrt(N/2) d in the two-sample test with N in each "
             "group (2N in all). The power is the probability that the test at type 1 error alpha rejects "
             "when the true difference is the one to detect.",
    .dialogs =
        {
            {.command = 1026,
             .templateId = 2100,
             .menuItem = "Z Test  1 sample",
             .caption = "Power and N ",
             .computes = "For the one-sample z test of a mean against a given value: the power at the Sample "
                         "Size, or the smallest sample size whose power exceeds Power (1-beta).",
             .fields =
                 PowerFields({"Sample Size",
                              "the number of observations: the given N when solving for Power, the result "
                              "when solving for N",
                              "when solving for Power, a number 1 or more; it need not be whole (one that is no number "
                              "shows ERR: input here; the library refuses a smaller one, as told below)"},
                             "the difference of the mean from its value under the hypothesis that the "
                             "test should detect"),
             .example = WorkedExample{{{108, "0.5"}},
                                      {105, "25"},
                                      "a one-sided z test at alpha 0.05 needs 25 observations to detect an upward "
                                      "shift of half a standard deviation with power above 0.8 (exact quantiles "
                                      "give ((1.645 + 0.842) / 0.5) squared = 24.7).",
                                      {{113, "Right"}}},
             .notes = {kPowerChoicesNote, kPowerSearchNote, kQuantile},
             .button = "Go"},
            {.command = 1027,
             .templateId = 2200,
             .menuItem = "Z Test  2 sample",
             .caption = "Power and N ",
             .computes = "For the two-sample z test with N per group: the power at N per Group, or the smallest "
                         "N per group whose power exceeds Power (1-beta).",
             .fields =
                 PowerFields({"N per Group",
                              "the sample size of each group (the total is 2N): the given N when solving "
                              "for Power, the result when solving for N",
                              "when solving for Power, a number 1 or more; it need not be whole (one that is no number "
                              "shows ERR: input here; the library refuses a smaller one, as told below)"},
                             "the difference of the two means to detect"),
             .example = WorkedExample{{{105, "16"}},
                                      {104, "0.807"},
                                      "with 16 per group a two-sided z test at alpha 0.05 detects a difference "
                                      "of one standard deviation with power 0.807; 15 per group would give "
                                      "0.782, so 16 is also the N the dialog opens with.",
                                      {{109, "Power"}}},
             .notes = {kPowerChoicesNote, kPowerSearchNote, kQuantile},
             .button = "Go"},
        },
    .failures = PowerFailures({"Overflow (in the result)",
                               "The library refused the question: a power not strictly between 0 and 1 when "
                               "solving for N, or an N below 1 when solving for Power. Correct the field."}),
};

}  // namespace kelvor::help::topics
