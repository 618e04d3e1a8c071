// The chi-square and gamma distributions: the dialogs of the Chi square menu.
#include "kelvor/help/distribution_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

// A const object at namespace scope has internal linkage by default. This declaration before the
// definition gives it external linkage, so that code in another source file can refer to the topic
// by name; without it the linker would not find topic_1001 from there. The name carries the
// context number and has to agree with `.context` below.
extern const HelpTopic topic_1001;
// Each field is written by position: id, label, meaning, accepts, rule text, rule when empty.
// Results stop after the meaning, which leaves `accepts` null and so marks them as results. Rule
// texts repeat what each dialog shows, so they differ between dialogs ("df>0" and "df>0.0",
// "chi>=0" and "c>=0") and must not be made uniform. The quantile dialogs exclude probability 1
// because its quantile is infinite. The gamma example can be checked by hand: for shape 2 and
// scale 1, P(G < 2) = 1 - 3 e^-2 = 0.594. The vectors are filled at program start, so initialisers
// in other source files must not read them.
const HelpTopic topic_1001 = {
    .context = 1001,
    .menu = "Chi square",
    .title = "The chi-square and gamma distributions",
    .about = "Probabilities and quantiles of the chi-square distribution with df degrees of freedom, central "
             "or non-central, and of the gamma distribution with shape a and scale b. The non-centrality nc is "
             "the sum of the squared means of the normal variates whose squares are summed; nc 0 gives the "
             "central chi-square. The gamma density is g^(a-1) e^(-g/b) / (Gamma(a) b^a), with mean a*b; a "
             "chi-square with df degrees of freedom is a gamma with a = df/2 and b = 2. The degrees of freedom "
             "need not be whole. Probabilities are of the lower tail; every result is shown to 3 decimals.",
    .dialogs =
        {
            {.command = 1009,
             .templateId = 800,
             .menuItem = "Chi square",
             .caption = "Chi Square",
             .computes = "P(X < chi) for a chi-square variate X with df degrees of freedom.",
             .fields = {{101, "chi", "the value chi", "0 or more", "chi>=0"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0"},
                        {103, "prob", "P(X < chi)"}},
             .example = WorkedExample{{{101, "3.841"}, {102, "1"}},
                                      {103, "0.95"},
                                      "3.841 is the 5% critical value of the chi-square with 1 degree of "
                                      "freedom."}},
            {.command = 1010,
             .templateId = 900,
             .menuItem = "Inv Chi square",
             .caption = "Chi-square quantiles",
             .computes = "The quantile chi with P(X < chi) = prob, for df degrees of freedom.",
             .fields = {{101, "prob", "the probability P(X < chi)", "from 0 up to 1, 1 excluded", "0<=p<1"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0.0", true},
                        {103, "chi", "the quantile"}},
             .example = WorkedExample{{{101, "0.95"}, {102, "3"}},
                                      {103, "7.815"},
                                      "the 5% critical value of the chi-square with 3 degrees of freedom is "
                                      "7.815."}},
            {.command = 1011,
             .templateId = 1000,
             .menuItem = "NC  Chi Square",
             .caption = "non-central chi-square",
             .computes = "P(X < chi) for a chi-square variate X with df degrees of freedom and non-centrality nc.",
             .fields = {{101, "chi", "the value chi", "0 or more", "c>=0"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0.0", true},
                        {103, "nc", "the non-centrality", "0 or more", "nc>=0"},
                        {104, "prob", "P(X < chi)"}},
             .example = WorkedExample{{{101, "8"}, {102, "3"}, {103, "2.5"}},
                                      {104, "0.778"},
                                      "a chi-square variate with 3 degrees of freedom and non-centrality 2.5 is "
                                      "below 8 with probability 0.778."}},
            {.command = 1012,
             .templateId = 1100,
             .menuItem = "Inv NCChiSqr",
             .caption = "non-central chi-square quantiles",
             .computes = "The quantile chi with P(X < chi) = prob, for df degrees of freedom and non-centrality "
                         "nc.",
             .fields = {{101, "prob", "the probability P(X < chi)", "from 0 up to 1, 1 excluded", "0<=p<1"},
                        {102, "df", "the degrees of freedom", "greater than 0", "df>0.0", true},
                        {103, "nc", "the non-centrality", "0 or more", "nc>=0"},
                        {104, "chi", "the quantile"}},
             .example = WorkedExample{{{101, "0.5"}, {102, "4"}, {103, "2"}},
                                      {104, "5.167"},
                                      "the median of the chi-square with 4 degrees of freedom and "
                                      "non-centrality 2 is 5.167."}},
            {.command = 1013,
             .templateId = 1200,
             .menuItem = "Gamma",
             .caption = "gamma(alpha,beta) probs",
             .computes = "P(G < g) for a gamma variate G with shape a and scale b.",
             .fields = {{101, "g", "the value g", "0 or more", "g>=0"},
                        {102, "a", "the shape alpha", "greater than 0", "a>0.0", true},
                        {103, "b", "the scale beta", "greater than 0", "b=0", true},
                        {104, "prob", "P(G < g)"}},
             .example = WorkedExample{{{101, "2"}, {102, "2"}, {103, "1"}},
                                      {104, "0.594"},
                                      "a gamma variate with shape 2 and scale 1 is below 2 with probability "
                                      "0.594."},
             .notes = {"The text b=0 stands for any scale that is not greater than 0."}},
            {.command = 1014,
             .templateId = 1300,
             .menuItem = "Inv Gamma",
             .caption = "inverse gamma(alpha,beta)",
             .computes = "The quantile g with P(G < g) = prob, for shape a and scale b.",
             .fields = {{101, "prob", "the probability P(G < g)", "from 0 up to 1, 1 excluded", "0<=p<1"},
                        {102, "a", "the shape alpha", "greater than 0", "a>0.0", true},
                        {103, "b", "the scale beta", "greater than 0", "b=0", true},
                        {104, "g", "the quantile"}},
             .example = WorkedExample{{{101, "0.5"}, {102, "2"}, {103, "1"}},
                                      {104, "1.678"},
                                      "the median of the gamma distribution with shape 2 and scale 1 is 1.678."},
             .notes = {"The text b=0 stands for any scale that is not greater than 0."}},
        },
    .failures = DistributionFailures(),
};

}  // namespace kelvor::help::topics
