// The one-sample z test on a proportion: a dialog of the Tests menu.
#include "kelvor/help/help_topic.h"
#include "kelvor/help/test_texts.h"

namespace kelvor::help::topics {

// Without this declaration the const definition would have internal linkage. Two standard errors
// are at work in the texts below: the statistic uses p0, sqrt(p0 (1 - p0) / N), while the limits
// without the correction use the sample's p. The test and the interval can therefore disagree near
// the level. Excluding 0 and 1 for p0 keeps the first from being zero, as it is a divisor. Limits
// are cut to the range of a proportion: p = 0.02 with N = 50 and z 1.96 gives 0.02 - 0.039, below
// 0, so the lower limit is 0.
extern const HelpTopic topic_1015;
// The example runs with the correction on: 0.5 / 50 = 0.01 takes d from 0.1 to 0.09, the standard
// error is sqrt(0.25 / 50) = 0.0707, and z is 1.2728. Delta shows the 0.09. A d of 0.005 at the
// same N is smaller than 0.01 and stays as it is, so the correction cannot turn the sign. The
// power ignores the correction and is rounded to 3 decimals but shown with 4, hence 0.2890.
// Control 141, a check box, stands in the example's separate list of choices and has no entry
// among the fields.
const HelpTopic topic_1015 = {
    .context = 1015,
    .menu = "Tests",
    .title = "One-sample test on a proportion",
    .about = "The large-sample z test of H0: p = p0 for the proportion of successes in one sample, with its "
             "power against an alternative p1 and confidence limits for p. Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1040,
             .templateId = 4300,
             .menuItem = "One Sample p 5",
             .caption = "One Sample Z-Test on P",
             .computes = "z = d / sqrt(p0 (1 - p0) / N) with d = p - p0, moved 0.5/N toward 0 when Use "
                         "Continuity Correction is checked (not when it is smaller than that); the p-value from "
                         "the normal distribution (Left the lower tail, Right the upper, Two twice the smaller), "
                         "brought to 4 decimals; the power of the test at level alpha when the true proportion is "
                         "p1, brought to 3 decimals (the correction does not enter it); and the 1 - alpha "
                         "confidence limits for p: with the correction the Wilson score interval with continuity "
                         "correction, without it p -/+ z sqrt(p (1 - p) / N), z the normal quantile of 1 - "
                         "alpha/2 (Two) or 1 - alpha (one side), each limit kept within 0 and 1.",
             .fields = {{101,
                         "p",
                         "the proportion of successes in the sample",
                         "between 0 and 1, both excluded",
                         "0<p<1",
                         true},
                        {102, "N", "the sample size", "a whole number, 1 or more", "N>=1", true},
                        {103, "p0", "p0 of H0: p = p0", "between 0 and 1, both excluded", "0<p0<1"},
                        {104,
                         "p1",
                         "the alternative p1 the power is computed at",
                         "between 0 and 1, both excluded",
                         "0<p1<1"},
                        {105, "Alpha", "the type I error of the test", "between 0 and 1, both excluded", "0<a<1", true},
                        {106, "Sides", "the alternative", kSidesAccepts},
                        {139, "Z test", "the statistic z"},
                        {108, "Std Error", "the standard error under H0, sqrt(p0 (1 - p0) / N)"},
                        {110, "P-value", "the p-value"},
                        {109, "Power for HA: p <,>,!= p1", "the power at p1"},
                        {162, "Delta", "the difference p - p0, after the correction"},
                        {136, "Lower 1-alpha confidence limit", "the lower confidence limit for p"},
                        {137, "Upper 1-alpha confidence limit", "the upper confidence limit for p"}},
             .example = WorkedExample{{{101, "0.6"}, {102, "50"}, {104, "0.6"}},
                                      {110, "0.2031"},
                                      "30 successes in 50 against p0 0.5: with the correction the difference 0.1 "
                                      "becomes 0.09 and z 1.2728, the two-sided p-value is 0.2031, and the Wilson "
                                      "limits are 0.4520 and 0.7327. Without it z is 1.4142 and p 0.1573. The "
                                      "power against p1 = 0.6 is 0.289 (shown 0.2890).",
                                      {{141, "Use Continuity Correction"}}},
             .notes = {"A one-sided test shows one limit: Left the lower limit, with ------ for the upper; Right "
                       "the upper limit, with ------ for the lower.",
                       "When N p0 or N (1 - p0) is below 5, the line at the foot reads \"Either n*p0 < 5 or "
                       "n*(1-p0) < 5, so test assumptions may not be satisfied. You may wish to use the exact "
                       "test.\": the normal approximation may not hold. Otherwise it is empty."},
             .button = "Go"},
        },
    .failures = TestFailures(),
};

}  // namespace kelvor::help::topics
