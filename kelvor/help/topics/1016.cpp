// The one-sample z and t tests of a mean: two dialogs of the Tests menu.
#include "kelvor/help/help_topic.h"
#include "kelvor/help/test_texts.h"

namespace kelvor::help::topics {

namespace {

// One note for both dialogs, so an edit here has to stay true of the z and the t test. The
// statistic serves twice: it gives the p-value, and it is the shift at which the power is taken. A
// statistic of 0 means no shift, and the power is then alpha itself. For z = 1 and a two-sided
// alpha of 0.05, the chance of passing 1.96 is 0.1685 and of falling below -1.96 is 0.0015,
// together the 0.170 of the first example.
constexpr const char *kPower =
    "The power is the probability that the test at level alpha rejects H0 when the true mean lies where the "
    "sample's does: for the z test from the normal distribution shifted by the statistic, for the t test "
    "from the non-central t with the statistic as non-centrality.";

}  // namespace

// Gives the definition below external linkage, so that another translation unit can refer to
// topic_1016; a const object would otherwise stay local to this one.
extern const HelpTopic topic_1016;
const HelpTopic topic_1016 = {
    .context = 1016,
    .menu = "Tests",
    .title = "One-sample z and t tests",
    .about = "A test of H0: mu = c for the mean of one sample, from its mean, standard deviation and size. The "
             "statistic is (Mean - c) / (Std / sqrt(N)); the z test takes the standard deviation as known and "
             "uses the normal distribution, the t test uses Student's t with N - 1 degrees of freedom. The "
             "p-value is P(statistic below the one observed) for Left, above it for Right, and twice the "
             "smaller tail for Two, brought to 4 decimals. Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1036,
             .templateId = 2400,
             .menuItem = "One Sample Z 1",
             .caption = "One Sample Z-Test",
             .computes = "The z statistic, its standard error Std / sqrt(N), the p-value, the power against the "
                         "observed difference (brought to 3 decimals) and the difference Mean - c.",
             .fields = {{101, "Mean", "the sample mean", "any number"},
                        {102, "Std", "the standard deviation, taken as known", "greater than 0", "Std>0", true},
                        {103, "N", "the sample size", "a whole number above 1", "N>1", true},
                        {104, "Constant", "c of H0: mu = c", "any number"},
                        {105, "Alpha", "the type I error of the test", "between 0 and 1, both excluded", "0<a<1", true},
                        {106, "Sides", "the alternative", kSidesAccepts},
                        {107, "Z test", "the statistic z"},
                        {108, "Std Error", "the standard error Std / sqrt(N)"},
                        {110, "P-value", "the p-value"},
                        {109, "Power Against H0: Mu - c = 0", "the power against the observed difference"},
                        {113,
                         "Delta",
                         "the difference Mean - c",
                         "nothing: a press does not read it and writes the difference over what is typed"}},
             .example = WorkedExample{{{101, "10.5"}, {102, "2"}, {103, "16"}, {104, "10"}},
                                      {110, "0.3173"},
                                      "a mean of 10.5 from 16 observations with standard deviation 2 lies "
                                      "z = 0.5 / 0.5 = 1.0000 standard errors above 10; twice the tail beyond it "
                                      "is 0.3173. The power against a true difference of 0.5 is 0.170 (shown "
                                      "0.1700)."},
             .notes = {kPower},
             .button = "Go"},
            {.command = 1037,
             .templateId = 2500,
             .menuItem = "One Sample T 2",
             .caption = "One Sample T-Test",
             .computes = "The t statistic with N - 1 degrees of freedom, its standard error Std / sqrt(N), the "
                         "p-value, the power against the observed difference (brought to 4 decimals) and the "
                         "difference Mean - c.",
             .fields = {{101, "Mean", "the sample mean", "any number"},
                        {102, "Std", "the sample standard deviation", "greater than 0", "Std>0", true},
                        {103, "N", "the sample size", "a whole number above 1", "N>1", true},
                        {104, "Constant", "c of H0: mu = c", "any number"},
                        {105, "alpha", "the type I error of the test", "between 0 and 1, both excluded", "0<a<1", true},
                        {106, "Sides", "the alternative", kSidesAccepts},
                        {107, "T test", "the statistic t"},
                        {108, "Std Error", "the standard error Std / sqrt(N)"},
                        {110, "P-value", "the p-value"},
                        {109, "Power Against H0: Mu - c = 0", "the power against the observed difference"},
                        {113, "Delta", "the difference Mean - c"}},
             .example = WorkedExample{{{101, "10.5"}, {102, "2"}, {103, "16"}, {104, "10"}},
                                      {110, "0.3332"},
                                      "with the same numbers t is 1.0000 on 15 degrees of freedom, and twice the "
                                      "tail beyond it is 0.3332, a little more than the z test's 0.3173; the "
                                      "power against a true difference of 0.5 is 0.1551."},
             .notes = {kPower},
             .button = "Go"},
        },
    .failures = TestFailures(),
};

}  // namespace kelvor::help::topics
