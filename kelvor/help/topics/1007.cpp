// The exact tests for one binomial proportion: a dialog of the Tests menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"
#include "kelvor/help/test_texts.h"

namespace kelvor::help::topics {

// Describes one dialog that holds two tests of the same hypothesis, switched by Use UMPU Test, and
// supplies its help as constant data. The computes text defines the p-value, both rejection rules
// and the limits; the field rows, the example, the notes and the failures then rely on those
// definitions, so a change to one rule has to be carried through all of them. The switch has no
// field row of its own, which is why the result rows spell out their meaning for both of its
// states. The extern declaration gives the const definition external linkage, which it would
// otherwise lack.
extern const HelpTopic topic_1007;
// The example can be checked by hand. At p0 = 0.1, P(X >= 3) = 0.0702 is above 0.05 and P(X >= 4)
// = 0.0128 below it, so 4 is the smallest count rejected. In the UMPU case the outright part
// 0.0016 plus 0.1088 times P(X = 0) = 0.3487 and 0.9334 times P(X = 4) = 0.0112 gives 0.05, the
// full alpha. Alpha and Sides are not among its inputs, yet the figures hold only for 0.05 and
// Two. Fields 139 and 140 share a label, as do 143 and 144; the number and the description tell
// left from right.
const HelpTopic topic_1007 = {
    .context = 1007,
    .menu = "Tests",
    .title = "Exact test for one proportion",
    .about = "The exact binomial test of H0: p = p0 from x successes in N trials: its p-value, the exact "
             "(Clopper-Pearson) confidence limits for p at 1 - alpha, and one of two tests of level alpha, with "
             "its critical values, its actual size and its power when the true proportion is p1. Fields are read "
             "at nine characters.",
    .dialogs =
        {
            {.command = 1041,
             .templateId = 4100,
             .menuItem = "Exact One Sample p 6",
             .caption = "Exact Tests for 1 Sample Proportion",
             .computes = "With X binomial with N trials and p0, the p-value is P(X <= x) for Left, P(X >= x) for "
                         "Right, and for Two the sum of the probabilities of every count no more probable than x "
                         "(counts within a relative 1e-7 of its probability count as equally probable). With Use "
                         "UMPU Test clear, the test rejects exactly the counts whose p-value is below alpha, so its "
                         "decision, its critical values and its actual alpha agree. With it checked, the test is "
                         "the uniformly most powerful unbiased test of size alpha: it rejects every count outside "
                         "its two critical values and a count on one with the probability shown under it (Left "
                         "and Right: the most powerful one-sided test, with one critical value). The confidence "
                         "limits are the p at which the tail at x equals alpha (alpha/2 for Two): the lower limit "
                         "has P(X >= x) = alpha, the upper P(X <= x) = alpha; x = 0 has the lower limit 0 and x "
                         "= N the upper limit 1.",
             .fields =
                 {{101,
                   "x",
                   "the number of successes",
                   "a whole number, 0 or more, and not above N (a larger x leaves \"There was an input "
                   "error\" in the line at the right and the number in its field)",
                   "x>0"},
                  {102, "N", "the number of trials", "a whole number from 1 to 1e7 (above: \"N<=1e7\")", "N>=1", true},
                  {103, "p0", "p0 of H0: p = p0", "between 0 and 1, both excluded", "0<p0<1"},
                  {104, "p1", "the proportion the power is computed at", "between 0 and 1, both excluded", "0<p1<1"},
                  {105,
                   "Alpha",
                   "the level of the test; the limits are at confidence 1 - alpha",
                   "between 0 and 1, both excluded",
                   "0<a<1"},
                  {106, "Sides", "the alternative, and which limits and critical values are shown", kSidesAccepts},
                  {145, "p-hat", "the estimate x / N"},
                  {142, "phat-p0", "the difference p-hat - p0"},
                  {162,
                   "Decision",
                   "1.000 when the test rejects H0 at x, 0.000 when it does not; with Use UMPU Test checked "
                   "and x on a critical value, the probability of rejecting"},
                  {110, "P-value", "the p-value of x (with Use UMPU Test checked too)"},
                  {108,
                   "Actual Alpha",
                   "the probability under p0 of the counts the test rejects outright: the whole size of "
                   "the test with Use UMPU Test clear; with it checked the size without the critical "
                   "values, whose shares bring it up to alpha"},
                  {109, "Power for HA: p <,>,!= p1", "the probability that the test rejects when p is p1"},
                  {136, "Lower 1-alpha confidence limit", "the lower confidence limit for p"},
                  {137, "Upper 1-alpha confidence limit", "the upper confidence limit for p"},
                  {139,
                   "Critical Values",
                   "the left critical value: with Use UMPU Test clear the largest count rejected on the "
                   "left; checked, every count below it is rejected"},
                  {140,
                   "Critical Values",
                   "the right critical value: with Use UMPU Test clear the smallest count rejected on the "
                   "right; checked, every count above it is rejected"},
                  {143,
                   "Rejection values if x is on a critical value",
                   "the probability of rejecting when x is the left critical value: 1.0 with Use UMPU Test "
                   "clear"},
                  {144,
                   "Rejection values if x is on a critical value",
                   "the probability of rejecting when x is the right critical value: 1.0 with Use UMPU "
                   "Test clear"}},
             .example = WorkedExample{{{101, "4"}, {102, "10"}, {103, "0.1"}, {104, "0.3"}},
                                      {110, "0.0128"},
                                      "4 successes in 10 trials against p0 = 0.1: the counts no more probable "
                                      "than 4 are 4 to 10, so the two-sided p-value is P(X >= 4) = 0.0128 and the "
                                      "test rejects (Decision 1.000). It rejects 4 to 10 and no count on the left "
                                      "(Critical Values ------ and 4), its actual alpha is 0.0128 and its power "
                                      "at p1 = 0.3 is 0.3504; the 95% limits for p are 0.1216 and 0.7376. With Use "
                                      "UMPU Test checked the critical values are 0 and 4 with rejection "
                                      "probabilities 0.1088 and 0.9334: x = 4 is rejected with probability "
                                      "0.9334 (Decision 0.933), the counts rejected outright (5 to 10) have "
                                      "probability 0.0016, and the power is 0.3401."},
             .notes = {"A one-sided test shows one side: Left the lower limit (the p with P(X >= x) = alpha), "
                       "the left critical value and its probability, with ------ for the others; Right the upper "
                       "limit (the p with P(X <= x) = alpha) and the right critical value. With Use UMPU Test "
                       "clear, ------ in a critical value and the field under it means that side rejects no "
                       "count.",
                       "The line at the right of the inputs reads \"Input Data\" at first and \"Computing\" "
                       "while a press works. Then it gives the decision: \"The pvalue test decision is to reject "
                       "HO. \" or \"The pvalue test decision is to fail to reject H0. \", followed by \"No left "
                       "critical value gives alpha <0.05. \" or the same for the right when that side rejects "
                       "no count (the text names 0.05 whatever alpha is); with Use UMPU Test checked \"The UMPU "
                       "test decision is to reject H0. \", \"The UMPU test decision is to fail to reject H0. \" "
                       "or, with x on a critical value, \"The UMPU test decision is to reject with probability "
                       "0.9334 since x equals a critical value. A uniform random deviate is 0.4271.\": the "
                       "dialog does not draw the decision; reject when a uniform random number between 0 and 1, "
                       "the one quoted or one of your own, is below the probability. The line ends \" Enter more "
                       "data.\"",
                       "Every count's probability is computed, so a press with N in the millions takes a "
                       "moment; the calculator stays live meanwhile."},
             .button = "Go"},
        },
    .failures =
        {
            UnreadableField(),
            BrokenRule("A rule such as 0<p0<1 (in a field)"),
            {"There was an input error (in the line at the right)",
             "A field was refused, and its own text says why, or x is above N; every result is emptied and "
             "nothing was computed."},
            {"------ (in a result)",
             "Not part of this test: the side a one-sided test does not look at, or a side that rejects no "
             "count."},
        },
};

}  // namespace kelvor::help::topics
