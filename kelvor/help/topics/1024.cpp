// The two-sample z and t tests of a difference of means: two dialogs of the Tests menu.
#include "kelvor/help/help_topic.h"
#include "kelvor/help/test_texts.h"

namespace kelvor::help::topics {

namespace {

constexpr const char *kGroups = "The first Mean, Std and N are group 1's, the second group 2's.";

}  // namespace

// Gives the definition below external linkage, which a const object at namespace scope does not
// have by default. The failures member is filled by calling TestFailures(), so if the initialiser
// cannot be evaluated at compile time the object is built at run time, in no fixed order relative
// to objects of other translation units. An initialiser elsewhere should therefore not count on
// the topic being filled.
extern const HelpTopic topic_1024;
// The pooled variance is (9 x 4 + 11 x 9) / 20 = 6.75; times 1/10 + 1/12 its root is 1.1124, and 2
// / 1.1124 = 1.7979. With unequal variances 4/10 + 9/12 = 1.15 has the root 1.0724, on 1.15^2 /
// (0.4^2 / 9 + 0.75^2 / 11) = 19.2 degrees of freedom. F is 9 / 4 = 2.25, with group 2's 11
// degrees of freedom first because its variance is larger. Sides is 115 and alpha 116 in both
// dialogs, though their lines are ordered differently. Three fields are labelled DF, so 123, 118
// and 119 must be told apart by number.
const HelpTopic topic_1024 = {
    .context = 1024,
    .menu = "Tests",
    .title = "Two-sample z and t tests",
    .about = "A test of H0: m1 - m2 = c for the difference of two means, from each group's mean, standard "
             "deviation and size. The statistic is (m1 - m2 - c) / se; the p-value is P(statistic below the one "
             "observed) for Left, above it for Right, and twice the smaller tail for Two, brought to 4 "
             "decimals. The power is the probability that the test at level alpha rejects H0 when the true "
             "difference is the one observed. Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1038,
             .templateId = 2700,
             .menuItem = "Two Sample Z 3",
             .caption = "Z Test and Power",
             .computes = "The z test with the pooled standard error of the equal-variance t test, se = "
                         "sqrt(((n1 - 1) s1^2 + (n2 - 1) s2^2) / (n1 + n2 - 2) (1/n1 + 1/n2)), from the normal "
                         "distribution; the power against the observed difference, brought to 3 decimals.",
             .fields = {{101, "Mean", "group 1's mean", "any number"},
                        {102, "Std", "group 1's standard deviation", "greater than 0", "Std>0", true},
                        {103, "N", "group 1's size", "a whole number above 1", "N>1", true},
                        {104, "Mean", "group 2's mean", "any number"},
                        {105, "Std", "group 2's standard deviation", "greater than 0", "Std>0", true},
                        {106, "N", "group 2's size", "a whole number above 1", "N>1", true},
                        {114, "Constant for H0: m1 - m2 = c", "c of H0: m1 - m2 = c", "any number"},
                        {115, "Sides", "the alternative", kSidesAccepts},
                        {116, "alpha", "the type I error of the test", "between 0 and 1, both excluded", "0<a<1", true},
                        {107, "Z test", "the statistic z"},
                        {108, "Std Error", "the pooled standard error of the difference"},
                        {110, "P-value", "the p-value"},
                        {109, "Power Against H0: delta = 0", "the power against the observed difference"},
                        {113, "Delta", "the difference m1 - m2 - c"}},
             .example = WorkedExample{{{101, "10"}, {102, "2"}, {103, "10"}, {104, "8"}, {105, "3"}, {106, "12"}},
                                      {110, "0.0722"},
                                      "group 1 (mean 10, standard deviation 2, 10 observations) against group 2 "
                                      "(8, 3, 12) gives z 1.7979 with the pooled se 1.1124, a two-sided p-value "
                                      "of 0.0722 and power 0.436 (shown 0.4360)."},
             .notes = {kGroups},
             .button = "Go"},
            {.command = 1039,
             .templateId = 2600,
             .menuItem = "Two Sample T 4",
             .caption = "T Test and Power",
             .computes = "The t test with equal variances (the pooled variance ((n1 - 1) s1^2 + (n2 - 1) s2^2) / "
                         "(n1 + n2 - 2), se = its square root times sqrt(1/n1 + 1/n2), on n1 + n2 - 2 degrees of "
                         "freedom) or unequal variances (se = sqrt(s1^2/n1 + s2^2/n2), on Satterthwaite's degrees "
                         "of freedom, not rounded); the power from the non-central t with the statistic as "
                         "non-centrality, brought to 4 decimals. Beside it the two-sided F test of equal "
                         "variances: the larger sample variance over the smaller, with its degrees of freedom, "
                         "the larger variance's group first.",
             .fields = {{101, "Mean", "group 1's mean", "any number"},
                        {102, "Std", "group 1's standard deviation", "greater than 0", "Std>0", true},
                        {103, "N", "group 1's size", "a whole number above 1", "N>1", true},
                        {104, "Mean", "group 2's mean", "any number"},
                        {105, "Std", "group 2's standard deviation", "greater than 0", "Std>0", true},
                        {106, "N", "group 2's size", "a whole number above 1", "N>1", true},
                        {114, "C H0: m1-m2=c", "c of H0: m1 - m2 = c", "any number"},
                        {116, "alpha", "the type I error of the test", "between 0 and 1, both excluded", "0<a<1", true},
                        {115, "Sides", "the alternative", kSidesAccepts},
                        {121,
                         "Variances",
                         "equal or unequal variances",
                         "equal or unequal, read by the first letter: u (in lower case only) is unequal, anything "
                         "else equal, which is then written back (so Unequal runs the equal-variance test)"},
                        {107, "T test", "the statistic t"},
                        {108, "Std Error", "the standard error of the difference"},
                        {110, "P-value", "the p-value of the t test"},
                        {109, "Power against H0: m1-m2=c", "the power against the observed difference"},
                        {113, "m1-m2-c", "the difference m1 - m2 - c"},
                        {123, "DF", "the t test's degrees of freedom (to 1 decimal for unequal variances)"},
                        {117, "F", "the larger sample variance over the smaller"},
                        {118, "DF", "the numerator degrees of freedom of F"},
                        {119, "DF", "the denominator degrees of freedom of F"},
                        {120, "Pval", "the two-sided p-value of the F test, not rounded"}},
             .example = WorkedExample{{{101, "10"}, {102, "2"}, {103, "10"}, {104, "8"}, {105, "3"}, {106, "12"}},
                                      {110, "0.0873"},
                                      "the same groups with equal variances give se 1.1124 and t 1.7979 on 20 degrees "
                                      "of freedom, a two-sided p-value of 0.0873 and power 0.4020. With unequal "
                                      "variances se is 1.0724, t 1.8650 on 19.2 degrees of freedom, p 0.0775. "
                                      "The F test shows F 2.2500 on 11 and 9 degrees of freedom, p-value "
                                      "0.2336."},
             .notes = {kGroups},
             .button = "Go"},
        },
    .failures = TestFailures(),
};

}  // namespace kelvor::help::topics
