// The F and beta distributions: the dialogs of the F and Beta menu.
#include "kelvor/help/distribution_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

// Supplies the help for six dialogs that form three pairs, central F, non-central F and beta, each
// a lower-tail probability followed by its inverse. The value that one dialog of a pair takes in
// field 101 is what the other returns, so their descriptions and ranges have to agree. An
// upper-tail figure comes from the complement, which is why the 5% critical value is looked up
// with prob 0.95. The extern declaration gives the const definition external linkage, so other
// translation units can name it.
extern const HelpTopic topic_1008;
// Field 104 is the result where there are three inputs, but nc in the two non-central dialogs,
// whose result is 105; an example copied between them needs its numbers changed. The F quantiles
// exclude prob 1 because F has no upper bound, while beta quantiles accept it because x ends at 1.
// Closed forms check the central figures: 1 - 1.8^-5 = 0.947, 5 (20^0.2 - 1) = 4.103, and 1 -
// 0.6^4 - 4 (0.4) 0.6^3 = 0.525. The failure rows come whole from DistributionFailures(), so an
// edit there reaches every topic that calls it.
const HelpTopic topic_1008 = {
    .context = 1008,
    .menu = "F and Beta",
    .title = "The F and beta distributions",
    .about = "Probabilities and quantiles of Snedecor's F distribution with df1 numerator and df2 denominator "
             "degrees of freedom, central or with non-centrality nc (the non-centrality of the numerator's "
             "chi-square), and of the beta distribution with shapes a and b, whose density is "
             "x^(a-1) (1-x)^(b-1) / B(a, b) on 0 to 1. The degrees of freedom need not be whole. Probabilities "
             "are of the lower tail; every result is shown to 3 decimals.",
    .dialogs =
        {
            {.command = 1015,
             .templateId = 1400,
             .menuItem = "f dist",
             .caption = "central f",
             .computes = "P(F < f) for an F variate with df1 and df2 degrees of freedom.",
             .fields = {{101, "f", "the value f", "0 or more", "f>=0"},
                        {102, "df1", "the numerator degrees of freedom", "greater than 0", "df1>0", true},
                        {103, "df2", "the denominator degrees of freedom", "greater than 0", "df2>0", true},
                        {104, "prob", "P(F < f)"}},
             .example = WorkedExample{{{101, "4"}, {102, "2"}, {103, "10"}},
                                      {104, "0.947"},
                                      "an F variate with 2 and 10 degrees of freedom is below 4 with "
                                      "probability 0.947."}},
            {.command = 1016,
             .templateId = 1500,
             .menuItem = "Inv f",
             .caption = "central f quantiles",
             .computes = "The quantile f with P(F < f) = prob, for df1 and df2 degrees of freedom.",
             .fields = {{101, "prob", "the probability P(F < f)", "from 0 up to 1, 1 excluded", "0<=p<1"},
                        {102, "df1", "the numerator degrees of freedom", "greater than 0", "df1>0", true},
                        {103, "df2", "the denominator degrees of freedom", "greater than 0", "df2>0", true},
                        {104, "f", "the quantile"}},
             .example = WorkedExample{{{101, "0.95"}, {102, "2"}, {103, "10"}},
                                      {104, "4.103"},
                                      "the 5% critical value of F with 2 and 10 degrees of freedom is 4.103."}},
            {.command = 1017,
             .templateId = 1600,
             .menuItem = "Non Central F",
             .caption = "non-central f",
             .computes = "P(F < f) for a non-central F variate with df1 and df2 degrees of freedom and "
                         "non-centrality nc; nc 0 gives the central F.",
             .fields = {{101, "f", "the value f", "0 or more", "f>=0"},
                        {102, "df1", "the numerator degrees of freedom", "greater than 0", "df1>0", true},
                        {103, "df2", "the denominator degrees of freedom", "greater than 0", "df2>0", true},
                        {104, "nc", "the non-centrality", "0 or more", "ncp>=0"},
                        {105, "prob", "P(F < f)"}},
             .example = WorkedExample{{{101, "4"}, {102, "2"}, {103, "10"}, {104, "3"}},
                                      {105, "0.743"},
                                      "with non-centrality 3, an F variate with 2 and 10 degrees of freedom is "
                                      "below 4 with probability 0.743."}},
            {.command = 1018,
             .templateId = 1700,
             .menuItem = "Ncf inverse",
             .caption = "inverse non-central f",
             .computes = "The quantile f with P(F < f) = prob for the non-central F with df1 and df2 degrees of "
                         "freedom and non-centrality nc.",
             .fields = {{101, "prob", "the probability P(F < f)", "from 0 up to 1, 1 excluded", "0<=p<1"},
                        {102, "df1", "the numerator degrees of freedom", "greater than 0", "df1>0", true},
                        {103, "df2", "the denominator degrees of freedom", "greater than 0", "df2>0", true},
                        {104, "nc", "the non-centrality", "0 or more", "ncp>=0"},
                        {105, "f", "the quantile"}},
             .example = WorkedExample{{{101, "0.5"}, {102, "2"}, {103, "10"}, {104, "3"}},
                                      {105, "2.154"},
                                      "the median of the non-central F with 2 and 10 degrees of freedom and "
                                      "non-centrality 3 is 2.154."}},
            {.command = 1019,
             .templateId = 1800,
             .menuItem = "Beta",
             .caption = "beta dist",
             .computes = "P(X < x) for a beta variate X with shapes a and b.",
             .fields = {{101, "x", "the value x", "from 0 to 1", "0<=x<=1"},
                        {102, "a", "the first shape alpha", "greater than 0", "a>0", true},
                        {103, "b", "the second shape beta", "greater than 0", "b>0", true},
                        {104, "prob", "P(X < x)"}},
             .example = WorkedExample{{{101, "0.4"}, {102, "2"}, {103, "3"}},
                                      {104, "0.525"},
                                      "a beta variate with shapes 2 and 3 is below 0.4 with probability 0.525."}},
            {.command = 1020,
             .templateId = 3500,
             .menuItem = "Beta Quantiles",
             .caption = "beta quantiles",
             .computes = "The quantile x with P(X < x) = prob, for shapes a and b.",
             .fields = {{101, "prob", "the probability P(X < x)", "from 0 to 1", "0<=p<=1"},
                        {102, "a", "the first shape alpha", "greater than 0", "a>0", true},
                        {103, "b", "the second shape beta", "greater than 0", "b>0", true},
                        {104, "x", "the quantile"}},
             .example = WorkedExample{{{101, "0.5"}, {102, "2"}, {103, "3"}},
                                      {104, "0.386"},
                                      "the median of the beta distribution with shapes 2 and 3 is 0.386."}},
        },
    .failures = DistributionFailures(),
};

}  // namespace kelvor::help::topics
