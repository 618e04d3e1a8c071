// Student's t distribution, central and non-central: the dialogs of the T dist menu.
#include "kelvor/help/distribution_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

// Describes four dialogs as two pairs, a probability and its inverse, first for the central t and
// then for the non-central one. The second pair adds nc, and with nc = 0 the variate (Z + nc) /
// sqrt(V / df) is the central one again. The lower-tail convention and the 3 decimals are stated
// once in the about text and hold for all four. The first two examples pass through the same point
// in opposite directions, 2.228 and 0.975 at 10 degrees of freedom, so they have to be changed
// together. The extern declaration gives the const object external linkage, which it would
// otherwise lack.
extern const HelpTopic topic_1021;
// Field numbers have a meaning only within their dialog: 103 is the result in the two central
// dialogs but the input nc in the non-central ones, where the result moves to 104, and the
// example's result pair has to follow. The trailing true does not come from the rule text: df>0
// carries it in the two quantile dialogs and not in the two probability dialogs, so copying a
// field line from one kind to the other changes the data. The quantile dialogs exclude 0 and 1
// because t is unbounded there. Notes and button are not set for these dialogs and keep their
// default initialisation.
const HelpTopic topic_1021 = {
    .context = 1021,
    .menu = "T dist",
    .title = "The t distribution",
    .about = "Probabilities and quantiles of Student's t distribution with df degrees of freedom, and of the "
             "non-central t distribution: the distribution of (Z + nc) / sqrt(V / df), with Z standard normal "
             "and V an independent chi-square variate with df degrees of freedom. The degrees of freedom need "
             "not be whole. Probabilities are of the lower tail, P(T < t); every result is shown to 3 decimals.",
    .dialogs =
        {
            {.command = 1005,
             .templateId = 400,
             .menuItem = "Prob",
             .caption = "Central t",
             .computes = "P(T < t) for a t variate T with df degrees of freedom.",
             .fields = {{101, "t", "the value t", "any number"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0"},
                        {103, "prob", "P(T < t)"}},
             .example = WorkedExample{{{101, "2.228"}, {102, "10"}},
                                      {103, "0.975"},
                                      "a t variate with 10 degrees of freedom is below 2.228 with probability "
                                      "0.975."}},
            {.command = 1006,
             .templateId = 500,
             .menuItem = "inverse t",
             .caption = "Central t quantiles",
             .computes = "The quantile t with P(T < t) = prob, for df degrees of freedom.",
             .fields = {{101, "prob", "the probability P(T < t)", "between 0 and 1, both excluded", "0<p<1"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0", true},
                        {103, "t", "the quantile"}},
             .example = WorkedExample{{{101, "0.975"}, {102, "10"}},
                                      {103, "2.228"},
                                      "the two-sided 5% critical value of t with 10 degrees of freedom is "
                                      "2.228."}},
            {.command = 1007,
             .templateId = 600,
             .menuItem = "Noncentral t",
             .caption = "non-central t probs",
             .computes = "P(T < t) for a non-central t variate T with df degrees of freedom and non-centrality "
                         "nc; nc 0 gives the central t.",
             .fields = {{101, "t", "the value t", "any number"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0"},
                        {103, "nc", "the non-centrality", "any number, negative ones too"},
                        {104, "prob", "P(T < t)"}},
             .example = WorkedExample{{{101, "2"}, {102, "10"}, {103, "1"}},
                                      {104, "0.808"},
                                      "a non-central t variate with 10 degrees of freedom and non-centrality 1 "
                                      "is below 2 with probability 0.808."}},
            {.command = 1008,
             .templateId = 700,
             .menuItem = "nct quantiles",
             .caption = "non-central t quantiles",
             .computes = "The quantile t with P(T < t) = prob for the non-central t with df degrees of "
                         "freedom and non-centrality nc.",
             .fields = {{101, "prob", "the probability P(T < t)", "between 0 and 1, both excluded", "0<p<1"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0", true},
                        {103, "nc", "the non-centrality", "any number, negative ones too"},
                        {104, "t", "the quantile"}},
             .example = WorkedExample{{{101, "0.5"}, {102, "10"}, {103, "1"}},
                                      {104, "1.026"},
                                      "the median of the non-central t with 10 degrees of freedom and "
                                      "non-centrality 1 is 1.026."}},
        },
    .failures = DistributionFailures(),
};

}  // namespace kelvor::help::topics
