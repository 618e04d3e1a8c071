// Power and sample size of the one- and two-sample t tests: two dialogs of the Power menu.
#include "kelvor/help/help_topic.h"
#include "kelvor/help/power_texts.h"

namespace kelvor::help::topics {

// Describes two dialogs that work in either direction, from a sample size to its power or from a
// wanted power to the smallest N that exceeds it. PowerFields, PowerFailures and the two notes
// supply the common text, and the calls pass in what is particular: the wording of the N field,
// the meaning of the difference and the range refusal of the t tests. The tests differ in degrees
// of freedom and non-centrality, yet both need N above 1, since N - 1 and 2N - 2 turn positive at
// the same point. The extern declaration comes first so that the const definition has external
// linkage.
extern const HelpTopic topic_1022;
// Field 105 changes roles between the examples. In the first it is the result: 33 gives 0.795,
// which is not above 0.8, so the answer is 34. In the second it is typed, the fourth place of
// WorkedExample sets 109 to Power, and the result is 104. Other inputs are not listed: 0.5 in 108
// is half a standard deviation only while Standard Dev is 1. For 16 per group and d = 1 the
// non-centrality is sqrt(8) = 2.828 on 30 degrees of freedom. The N texts say "as told below",
// which points to the range entry handed to PowerFailures, so the two belong together.
const HelpTopic topic_1022 = {
    .context = 1022,
    .menu = "Power",
    .title = "Power and sample size of the t tests",
    .about = "The power of a t test for a given sample size, or the smallest sample size whose power exceeds a "
             "wanted power, computed exactly from the non-central t distribution. With d the Difference to "
             "Detect divided by the Standard Dev, the one-sample test of N observations has N - 1 degrees of "
             "freedom and non-centrality sqrt(N) d; the two-sample test with N in each group (2N in all) has "
             "2N - 2 degrees of freedom and non-centrality sqrt(N/2) d. The power is the probability that the "
             "test at type 1 error alpha rejects when the true difference is the one to detect.",
    .dialogs =
        {
            {.command = 1028,
             .templateId = 2000,
             .menuItem = "TTest  1 Sample",
             .caption = "Power and N ",
             .computes = "For the one-sample t test of a mean (or of paired differences) against a given value: "
                         "the power at the Sample Size, or the smallest sample size whose power exceeds "
                         "Power (1-beta).",
             .fields =
                 PowerFields({"Sample Size",
                              "the number of observations: the given N when solving for Power, the result "
                              "when solving for N",
                              "when solving for Power, a number above 1; it need not be whole (one that is no number "
                              "shows ERR: input here; the library refuses a smaller one, as told below)"},
                             "the difference of the mean from its value under the hypothesis that the "
                             "test should detect"),
             .example = WorkedExample{{{108, "0.5"}},
                                      {105, "34"},
                                      "a two-sided one-sample t test at alpha 0.05 needs 34 observations to "
                                      "detect a shift of half a standard deviation with power above 0.8: 33 give "
                                      "power 0.795, 34 give 0.808."},
             .notes = {kPowerChoicesNote, kPowerSearchNote},
             .button = "Go"},
            {.command = 1029,
             .templateId = 1900,
             .menuItem = "TTest  2 Sample",
             .caption = "Power and N ",
             .computes = "For the two-sample t test with N per group: the power at N per Group, or the smallest "
                         "N per group whose power exceeds Power (1-beta).",
             .fields =
                 PowerFields({"N per Group",
                              "the sample size of each group (the total is 2N): the given N when solving "
                              "for Power, the result when solving for N",
                              "when solving for Power, a number above 1; it need not be whole (one that is no number "
                              "shows ERR: input here; the library refuses a smaller one, as told below)"},
                             "the difference of the two means to detect"),
             .example = WorkedExample{{{105, "16"}},
                                      {104, "0.781"},
                                      "with 16 per group, 32 in all, a two-sided t test at alpha 0.05 detects a "
                                      "difference of one standard deviation with power 0.781. The 17 per group "
                                      "that the dialog opens with give 0.807, the smallest N above power 0.8.",
                                      {{109, "Power"}}},
             .notes = {kPowerChoicesNote, kPowerSearchNote},
             .button = "Go"},
        },
    .failures = PowerFailures({"ERR: range (in the result)",
                               "The library refused the question: a power not strictly between 0 and 1 when "
                               "solving for N, an N of 1 or less when solving for Power (a t test needs two "
                               "observations), or a non-central t whose series did not settle (an N and a "
                               "difference both very large). Correct the field or try less extreme inputs."}),
};

}  // namespace kelvor::help::topics
