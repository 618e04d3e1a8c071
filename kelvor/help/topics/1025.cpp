// Sample sizes that show the equivalence of two means or two proportions: two dialogs of the Power
// menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

namespace {

// Both dialogs attach this text to control 147, so it has to agree with ReadType in
// kelvor/power/equivalence.cpp, which looks up the letters T and W and falls back to Therapeutic.
// Typing "west" selects Westlake; typing "exact" selects Therapeutic, and that word then replaces
// what was typed. A mistyped type is thus not refused but changes n: with A 1, Std 1, Level 0.95,
// Coverage Prob 0.90, equal means and two groups, Westlake needs 2 x (1.645 + 1.645)^2 = 21.6, so
// 22, against about 26 for Therapeutic.
constexpr const char *kTypeList =
    "Therapeutic or Westlake, read by the first letter: W or w is Westlake, anything else Therapeutic "
    "(written back)";

// Why a small quantile error can cost a whole unit: the exact quantiles 1.95996 and 1.64485 add up
// to 3.60482, and 2 x 3.60482^2 = 25.99. The product passes 26 once the sum reaches 3.60555, only
// 0.00073 more, and two errors of up to 0.00045 can add up to 0.0009. Rounding up then gives 27.
// The figures hold for the values SetupMeanEquivalence writes (A 1, Std 1, 0.95, 0.90, equal
// means, Two, Therapeutic), so a changed default there makes this text wrong.
constexpr const char *kRounding =
    "The quantiles are the library's rational approximation, good to about 0.00045, and n is rounded up, so "
    "an n whose exact value lies just below a whole number may come out one higher: the values the Mean "
    "Equivalence dialog opens with give 27 (exact quantiles: 25.99), and with One group 14 (12.99).";

}  // namespace

// A const object at namespace scope has internal linkage in C++ unless an earlier declaration says
// otherwise. This extern line gives the topic external linkage, so that code in another source
// file can refer to it by name; without it such a reference would not link. It has to stand before
// the definition. The strings above are in the unnamed namespace and stay private to this file,
// which lets other topics reuse their names.
extern const HelpTopic topic_1025;
// The ids and rule texts repeat those of the dialog code and must change with it: context 1025 is
// kEquivalenceHelp, and "std > 0" is the text RunMeanEquivalence gives its rule. An id means
// something only within its dialog, as 102 is Std in one and Standard Prop in the other. Each
// example lists just the inputs that differ from the opening values. The sign of the difference
// matters: a standard mean 0 and a test mean 0.5 give d = 1 - (0 - 0.5) = 1.5, so n falls to 2 x
// (3.605 / 1.5)^2 = 11.6, shown as 12.
const HelpTopic topic_1025 = {
    .context = 1025,
    .menu = "Power",
    .title = "Sample size for equivalence",
    .about = "The number per group an equivalence study needs so that the confidence interval of the difference, "
             "at confidence Level, falls within the equivalence range A with probability Coverage Prob. With "
             "alpha = 1 - Level, beta = 1 - Coverage Prob and z(q) the normal quantile, Therapeutic takes "
             "z(1 - alpha/2) + z(1 - beta/2); Westlake takes z(1 - alpha) + z(1 - beta) when the standard and the "
             "test differ (by more than 1e-8), and z(1 - alpha) + z(1 - beta/2) when they are equal. The "
             "difference d = A - (standard - test) is what remains of the range: only a standard above the test "
             "uses it up. Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1034,
             .templateId = 4400,
             .menuItem = "Mean Equivalence",
             .caption = "Equivalence of Means",
             .computes = "n per group = groups x ((za + zb) Std / d)^2, rounded up, with d = A - (Standard Mean - "
                         "Test Mean), groups 2 for two independent groups and 1 for one group of paired "
                         "differences.",
             .fields =
                 {{101,
                   "A",
                   "the equivalence range: the largest difference that still counts as "
                   "equivalent",
                   "greater than 0",
                   "A > 0"},
                  {102, "Std", "the standard deviation of one observation", "greater than 0", "std > 0"},
                  {103, "Level", "the confidence level of the interval", "between 0 and 1, both excluded", "0<Level<1"},
                  {104,
                   "Coverage Prob",
                   "the probability that the interval falls within A",
                   "between 0 and 1, both excluded",
                   "0<Beta<1"},
                  {105, "Standard Mean", "the mean of the standard compound", "any number", "Err"},
                  {106, "Test Mean", "the mean of the test compound", "any number", "Err"},
                  {107,
                   "Groups",
                   "the number of groups",
                   "Two (two samples) or One (paired: the test mean is then taken as 0 and shown as 0), "
                   "read by the first letter: O or o is One, anything else Two (written back)"},
                  {147, "Type", "what the interval must show", kTypeList},
                  {108, "N", "n per group"}},
             .example = WorkedExample{{{105, "0.5"}},
                                      {108, "    69"},
                                      "with A 1, Std 1, Level 0.95 and Coverage Prob 0.90, a standard mean 0.5 "
                                      "above the test mean leaves d = 0.5 of the range, and the Westlake type "
                                      "needs 2 x ((1.645 + 1.282) / 0.5)^2 = 68.5, rounded up to 69 per group.",
                                      {},
                                      {{147, "Westlake"}}},
             .notes = {"After a refused press N shows Error and the Status line \"There was an error. Re-enter "
                       "data\", followed by \" A = ms-mt, so infinite n.\" when the difference uses up the "
                       "whole range, or \" A < ms-mt, so no n.\" when it exceeds it. After a result the Status "
                       "line reads \"Enter more data\".",
                       kRounding},
             .button = "Go"},
            {.command = 1035,
             .templateId = 4500,
             .menuItem = "Proportion Equivalence",
             .caption = "Equivalence for Proportions",
             .computes = "n per group = v ((za + zb) / d)^2, rounded up, with v = ps (1 - ps) + pt (1 - pt) for the "
                         "standard proportion ps and the test proportion pt, and d = A - (ps - pt).",
             .fields =
                 {{101,
                   "A",
                   "the equivalence range: the largest difference that still counts as "
                   "equivalent",
                   "greater than 0",
                   "A > 0"},
                  {103, "Level", "the confidence level of the interval", "between 0 and 1, both excluded", "0<Level<1"},
                  {104,
                   "Coverage Prob",
                   "the probability that the interval falls within A",
                   "between 0 and 1, both excluded",
                   "0<Beta<1"},
                  {102,
                   "Standard Prop",
                   "ps, the proportion of the standard compound",
                   "between 0 and 1, both excluded",
                   "0<ps<1"},
                  {105,
                   "Test Prop",
                   "pt, the proportion of the test compound",
                   "between 0 and 1, both excluded",
                   "0<pt<1"},
                  {147, "Type", "what the interval must show", kTypeList},
                  {108, "N", "n per group"}},
             .example = WorkedExample{{{101, "0.2"}},
                                      {108, "   163"},
                                      "with both proportions 0.5, Level 0.95 and Coverage Prob 0.90, showing "
                                      "equivalence within 0.2 takes 0.5 x ((1.960 + 1.645) / 0.2)^2 = 162.4, "
                                      "rounded up to 163 per group."},
             .notes = {"After a refused press N keeps its last value and the Status line reads \"There was an "
                       "error. Re-enter data\", followed by \" A = ps-pt, so infinite n.\" or \" A < ps-pt, "
                       "so no n.\" as for the means. After a result it reads \"Enter more data. \", followed "
                       "by a warning when n ps, n (1 - ps), n pt or n (1 - pt) is below 5: the normal "
                       "approximation may then not hold.",
                       kRounding},
             .button = "Go"},
        },
    .failures =
        {
            UnreadableField(),
            {"Err (in a mean)", "The mean does not hold one number; it counts as 0 and the press shows no n."},
            BrokenRule("A rule such as A > 0 (in a field)"),
            {"Error (in N)",
             "Mean Equivalence: a field was refused, or the difference leaves no range; the Status line says "
             "which. Proportion Equivalence keeps its last n instead."},
            {"Overflow (in N)",
             "The n is beyond every number the calculator can show: the range left, d, is extremely small. "
             "Check A and the two means or proportions."},
        },
};

}  // namespace kelvor::help::topics
