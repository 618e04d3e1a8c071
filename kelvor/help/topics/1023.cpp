// The z test of the difference of two proportions: a dialog of the Tests menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"
#include "kelvor/help/test_texts.h"

namespace kelvor::help::topics {

// Describes one dialog that draws a test, its power and an interval from the same two proportions
// and sample sizes. Two standard errors run through it: the pooled se0 scales z, while the
// unpooled se1 scales the confidence limits, so the p-value and the interval need not agree about
// c. In the example z is 0.2 / 0.1095 = 1.826, but the limits are 0.2 -/+ 1.960 x 0.1072. The
// failures are listed one by one, two built by shared helpers and two worded for this dialog. The
// extern declaration keeps the const object from being local to its translation unit.
extern const HelpTopic topic_1023;
// For sizes 40 and 40 the correction is 0.5 (1/40 + 1/40) = 0.025, so d goes from 0.2 to 0.175 and
// z to 1.598. A d of 0.02 stays as it is, because taking off 0.025 would carry it past 0. The
// limits move outward by the same 0.025, from -0.0102 to -0.0352. Field numbers are keys, not
// positions: 110 stands before 109, and 139 before 137. Both limits have one label, so only 137
// and 138 tell lower from upper. A refused field empties the results here, whereas in topic_1020 a
// refused press leaves the last values standing.
const HelpTopic topic_1023 = {
    .context = 1023,
    .menu = "Tests",
    .title = "Two-sample test on proportions",
    .about = "The large-sample z test of H0: p1 - p2 = c for the proportions of successes in two samples, with "
             "the power against the observed difference and confidence limits for p1 - p2. Fields are read at "
             "nine characters.",
    .dialogs =
        {
            {.command = 1042,
             .templateId = 4200,
             .menuItem = "Two Sample p1-p2 7",
             .caption = "Z Test and Power for P1,P2",
             .computes = "z = d / se0 with d = p1 - p2 - c, moved 0.5 (1/N1 + 1/N2) toward 0 when Use Continuity "
                         "Correction is checked (not when it is smaller than that), and the pooled standard "
                         "error se0 = sqrt((1/N1 + 1/N2) pbar (1 - pbar)), pbar = (N1 p1 + N2 p2) / (N1 + N2); "
                         "the p-value from the normal distribution (Left the lower tail, Right the upper, Two "
                         "twice the smaller), brought to 4 decimals; the power against the observed difference, "
                         "with the unpooled standard error se1 = sqrt(p1 (1 - p1) / N1 + p2 (1 - p2) / N2), "
                         "brought to 3 decimals; and the 1 - alpha confidence limits for p1 - p2, which c does not "
                         "enter: p1 - p2 -/+ the correction -/+ z se1, z the normal quantile of 1 - alpha/2 (Two) "
                         "or 1 - alpha (one side), not clipped.",
             .fields = {{101,
                         "p1",
                         "the proportion of successes in sample 1",
                         "between 0 and 1, both excluded",
                         "0<p<1",
                         true},
                        {103, "N1", "the size of sample 1", "a whole number above 1", "N>1", true},
                        {104,
                         "p2",
                         "the proportion of successes in sample 2",
                         "between 0 and 1, both excluded",
                         "0<p<1",
                         true},
                        {106, "N2", "the size of sample 2", "a whole number above 1", "N>1", true},
                        {114,
                         "Constant for H0: p1 - p2 = c",
                         "c of H0: p1 - p2 = c",
                         "between -1 and 1, both "
                         "excluded",
                         "-1<c<1"},
                        {147, "Sides", "the alternative", kSidesAccepts},
                        {116, "alpha", "the type I error of the test", "between 0 and 1, both excluded", "0<a<1", true},
                        {107, "Z test", "the statistic z"},
                        {108, "Std Error", "the pooled standard error se0"},
                        {110, "P-value", "the p-value"},
                        {109, "Power for HA: p1-p2 !=,<,> c", "the power against the observed difference"},
                        {139, "Delta", "the difference p1 - p2 - c, after the correction"},
                        {137, "Confidence Interval", "the lower 1 - alpha confidence limit of p1 - p2"},
                        {138, "Confidence Interval", "the upper 1 - alpha confidence limit of p1 - p2"}},
             .example = WorkedExample{{{101, "0.5"}, {103, "40"}, {104, "0.3"}, {106, "40"}},
                                      {110, "0.0679"},
                                      "20 successes in 40 against 12 in 40 give z 1.826 with se0 0.1095 and a "
                                      "two-sided p-value of 0.0679; the confidence limits of p1 - p2 are -0.0102 "
                                      "and 0.4102, and the power against the observed difference 0.2 is 0.445 "
                                      "(shown 0.4450; with exact normal quantiles it is 0.44553, which rounds to "
                                      "0.446: the library's approximate quantile moves it across the rounding "
                                      "step). With the correction z is 1.598, p 0.1101, the limits -0.0352 and "
                                      "0.4352."},
             .notes = {"The two fields under Confidence Interval show the lower and the upper limit. A one-sided "
                       "test shows one: Left the lower limit, with ---- for the upper; Right the upper, with ---- "
                       "for the lower.",
                       "The line at the foot reads \"Input more data. \" after a press, followed by \"Warning: "
                       "n1*p1<5 || n1*q1<5 || n2*p2<5 || n2*q2<5. \" when an expected count is below 5 (the "
                       "normal approximation may not hold) and by \" Warning: power < alpha. \" when the power "
                       "is below alpha (the observed difference lies on the side the test does not look at)."},
             .button = "Go"},
        },
    .failures =
        {
            UnreadableField(),
            BrokenRule("A rule such as N>1 (in a field)"),
            {"Input Error (at the foot)",
             "A field was refused, and its own text says why; every result is emptied and nothing was "
             "computed."},
            {"Error (in a result)",
             "The library could not compute that value for these inputs (an extreme statistic)."},
        },
};

}  // namespace kelvor::help::topics
