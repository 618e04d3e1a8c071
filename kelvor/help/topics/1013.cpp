// The normal distribution: the dialogs of the Normal menu.
#include "kelvor/help/distribution_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

// Gives topic_1013 external linkage, which a const object at namespace scope lacks by default. The
// definition calls DistributionFailures() to fill its last member, so the object may be
// initialized at run time, before main; code in another file that runs during static
// initialization cannot count on finding it filled. Field ids hold within one dialog: 101 is z in
// the first, x in the second and prob in the other two. An example therefore has to use the ids of
// its own dialog, and an entry copied to another dialog needs its ids checked.
extern const HelpTopic topic_1013;
const HelpTopic topic_1013 = {
    .context = 1013,
    .menu = "Normal",
    .title = "The normal distribution",
    .about = "Probabilities and quantiles of the normal distribution, standard (mean 0, standard deviation 1) "
             "or with a mean and standard deviation of your choice. Probabilities are of the lower tail, "
             "P(X < x), and are shown to 3 decimals.",
    .dialogs =
        {
            {.command = 1001,
             .templateId = 2900,
             .menuItem = "Probs",
             .caption = "Standard Normal Prob",
             .computes = "P(Z < z): the probability that a standard normal variate Z is below z.",
             .fields = {{101, "z", "the value z", "any number"}, {102, "prob", "P(Z < z)"}},
             .example = WorkedExample{{{101, "1.645"}},
                                      {102, "0.95"},
                                      "a standard normal variate is below 1.645 "
                                      "with probability 0.95."},
             .notes = {"When z is refused, z shows Error and prob keeps what it showed before."}},
            {.command = 1002,
             .templateId = 100,
             .menuItem = "Mean Std Probs",
             .caption = "N( mean, std dev)",
             .computes = "P(X < x) for a normal variate X with mean mean and standard deviation std: the "
                         "standard normal probability below (x - mean) / std.",
             .fields = {{101, "x", "the value x", "any number"},
                        {102, "mean", "the mean", "any number"},
                        {103, "std", "the standard deviation", "greater than 0", "s>0.0"},
                        {104, "prob", "P(X < x)"}},
             .example = WorkedExample{{{101, "12"}, {102, "10"}, {103, "2"}},
                                      {104, "0.841"},
                                      "a normal variate with mean 10 and standard deviation 2 is below 12, one "
                                      "standard deviation above its mean, with probability 0.841."}},
            {.command = 1003,
             .templateId = 200,
             .menuItem = "Quantile",
             .caption = "Standard Normal Quantile",
             .computes = "The quantile z of the standard normal distribution with P(Z < z) = prob, shown to 4 "
                         "decimals. It is computed by a rational approximation that is good to about 0.0005 in z.",
             .fields = {{101, "prob", "the probability P(Z < z)", "from 0 to 1", "0<=p<=1"},
                        {102, "z", "the quantile"}},
             .example = WorkedExample{{{101, "0.95"}},
                                      {102, " 1.6452"},
                                      "95% of a standard normal distribution lies below 1.6452 (the exact "
                                      "quantile is 1.6449; the approximation is good to about 0.0005)."},
             .notes = {"For prob below 0.000001 z shows <=-5.0, and for prob above 0.999999 it shows >=5.0: "
                       "the quantile lies beyond -5 or 5."}},
            {.command = 1004,
             .templateId = 300,
             .menuItem = "Inv Nm std",
             .caption = "INVERSE N( mean, std dev)",
             .computes = "The quantile x = mean + std * z of a normal distribution with mean mean and standard "
                         "deviation std, where z is the standard normal quantile of prob (by the approximation "
                         "of the Quantile dialog, so x is good to about 0.0005 * std), shown to 3 decimals.",
             .fields = {{101, "prob", "the probability P(X < x)", "from 0 to 1", "0<=p<=1"},
                        {102, "mean", "the mean", "any number"},
                        {103, "std", "the standard deviation", "greater than 0", "s>0.0"},
                        {104, "x", "the quantile"}},
             .example = WorkedExample{{{101, "0.975"}, {102, "10"}, {103, "2"}},
                                      {104, " 13.921"},
                                      "97.5% of a normal distribution with mean 10 and standard deviation 2 lies "
                                      "below 13.921 (the exact quantile is 13.920)."},
             .notes = {"For prob within 0.000001 of 0 or 1, x shows a bound instead: <= followed by "
                       "mean - 5 * std, or >= followed by mean + 5 * std."}},
        },
    .failures = DistributionFailures(),
};

}  // namespace kelvor::help::topics
