// The discrete distributions: the dialogs of the Discrete menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

namespace {

// Accepted range for field 136, p1, of the Multinomial dialog; p2 to p10 say "as p1" and depend on
// this wording, so a change here changes the rule a reader sees for all ten columns. The sum has
// its own tolerance besides the 0 to 1 range of each value: 0.3, 0.3 and 0.3995 total 0.9995 and
// pass, while 0.3, 0.3 and 0.398 total 0.998 and fall outside it. The last failure row of the
// topic repeats neither figure, but the one on probabilities does, so the 0.001 must stay the same
// in both places.
constexpr const char *kProbability = "from 0 to 1; p1 to pk together sum to 1 within 0.001 (else Prob shows Error)";
// Accepted range for field 110, x1, which x2 to x10 refer to with "as x1". It covers one count at
// a time, so a zero is accepted beside other counts: 1, 0, 2 gives N = 3. The total has a separate
// rule, in the failure row for N, which turns down counts that are all 0 or that sum to more than
// 1e8.
constexpr const char *kCount = "a whole number, 0 or more";

}  // namespace

// A const object at namespace scope has internal linkage in C++ unless it was declared extern
// before. This declaration gives the definition below external linkage, so another translation
// unit can refer to the topic by name; with no earlier extern declaration the name would stay
// private to this one and such a reference would not link. The two text constants above need the
// opposite: they sit in an unnamed namespace, so other topics can use the same names without a
// clash.
extern const HelpTopic topic_1005;
const HelpTopic topic_1005 = {
    .context = 1005,
    .menu = "Discrete",
    .title = "Discrete distributions",
    .about = "The probability P(X = x) of a single value and the distribution function P(X <= x) of the "
             "binomial, Poisson, negative binomial and hypergeometric distributions, and the probability or the "
             "distribution function of a vector of multinomial counts. Every result is shown to 5 decimals. "
             "Fields are read at nine characters; a count that is not a whole number shows range.",
    .dialogs =
        {
            {.command = 1021,
             .templateId = 3600,
             .menuItem = "Binomial",
             .caption = "Binomial",
             .computes = "For X the number of successes in n independent trials, each a success with probability "
                         "p: P(X = x) and P(X <= x), the latter as 1 - P(X >= x) + P(X = x) from the incomplete "
                         "beta function.",
             .fields = {{136,
                         "x",
                         "the number of successes",
                         "a whole number (one that is not shows range) from 0 to n",
                         "0<=x<=n"},
                        {137,
                         "n",
                         "the number of trials",
                         "a whole number (one that is not shows range) from 1 to 1e8 (a larger one shows n<=1e8)",
                         "n>0",
                         true},
                        {138,
                         "p",
                         "the probability of a success in one trial",
                         "between 0 and 1, both excluded",
                         "0<p<1",
                         true},
                        {139, "Prob", "P(X = x)"},
                        {140, "P[x<=X]", "P(X <= x)"}},
             .example = WorkedExample{{{136, "3"}, {137, "10"}, {138, "0.3"}},
                                      {140, "0.64961"},
                                      "in 10 trials of probability 0.3 there are three successes or fewer with "
                                      "probability 0.64961, and exactly three with 0.26683 (Prob)."},
             .button = "G"},
            {.command = 1022,
             .templateId = 4000,
             .menuItem = "Poisson",
             .caption = "Poisson",
             .computes = "For X a Poisson count with mean lambda: P(X = x) = lambda^x e^-lambda / x! and P(X <= x), "
                         "the latter as 1 - P(G <= lambda) for G a gamma variate of shape x + 1 and scale 1.",
             .fields = {{136,
                         "x",
                         "the count",
                         "a whole number (one that is not shows range), 0 or more, up to 1e9 (a larger one shows "
                         "x<=1e9)",
                         "x>=0"},
                        {137, "Mean", "lambda, the mean", "greater than 0", "Lam>0.0"},
                        {138, "Prob", "P(X = x)"},
                        {139, "P(x<=X]", "P(X <= x)"}},
             .example = WorkedExample{{{136, "2"}, {137, "1"}},
                                      {139, "0.91970"},
                                      "a Poisson count of mean 1 is 2 or less with probability 0.91970, and "
                                      "exactly 2 with 0.18394 (Prob)."},
             .notes = {"The dialog opens with its fields empty; an empty field counts as 1, so it shows Error "
                       "rather than a rule."},
             .button = "Go"},
            {.command = 1023,
             .templateId = 3900,
             .menuItem = "Negative Binomial",
             .caption = "Negative Binomial",
             .computes = "For X the number of failures before the r-th success in trials that each succeed with "
                         "probability p: P(X = x) = Gamma(x + r) / (Gamma(r) x!) p^r (1 - p)^x, and P(X <= x) "
                         "summed from 0 to x (Working shows in P[x<=X] while it sums).",
             .fields = {{136,
                         "x",
                         "the number of failures before the r-th success",
                         "a whole number (one that is not shows range), 0 or more, up to 1e9 (a larger one shows "
                         "x<=1e9)",
                         "x>=0"},
                        {137,
                         "r",
                         "the number of successes wanted",
                         "greater than 0, up to 1e9 (a larger one shows r<=1e9); it need not be whole",
                         "r>0",
                         true},
                        {138,
                         "p",
                         "the probability of a success at each trial",
                         "between 0 and 1, both excluded",
                         "0<p<1",
                         true},
                        {139, "Prob", "P(X = x)"},
                        {140, "P[x<=X]", "P(X <= x)"}},
             .example = WorkedExample{{{136, "3"}, {137, "2"}, {138, "0.4"}},
                                      {140, "0.66304"},
                                      "waiting for the second success at probability 0.4, at most 3 failures come "
                                      "first with probability 0.66304, exactly 3 with 0.13824 (Prob)."},
             .button = "G"},
            {.command = 1024,
             .templateId = 3700,
             .menuItem = "Hypergeometric",
             .caption = "Hypergeometric",
             .computes = "For X the number of defectives in a sample of n drawn without replacement from M items "
                         "of which K are defective: P(X = x) and P(X <= x), summed from the fewest defectives the "
                         "sample can hold (Working shows in P[x<=X] while it sums). An x above K has P(X = x) 0 "
                         "and P(X <= x) 1.",
             .fields = {{136,
                         "x",
                         "the number of defectives in the sample",
                         "a whole number (one that is not shows range) from 0 to n",
                         "0<=x<=n"},
                        {137,
                         "n",
                         "the sample size",
                         "a whole number (one that is not shows range) from 1 to M",
                         "1<=n<=M",
                         true},
                        {138,
                         "K",
                         "the number of defectives in the population",
                         "a whole number (one that is not shows range) from 0 to M",
                         "0<=K<=M"},
                        {139,
                         "M",
                         "the population size",
                         "a whole number (one that is not shows range) from 1 to 1e8 (a larger one shows M<=1e8)",
                         "M>=1",
                         true},
                        {140, "Prob", "P(X = x)"},
                        {143, "P[x<=X]", "P(X <= x)"}},
             .example = WorkedExample{{{136, "1"}, {137, "5"}, {138, "4"}, {139, "20"}},
                                      {143, "0.75129"},
                                      "a sample of 5 from 20 items of which 4 are defective holds at most one "
                                      "defective with probability 0.75129, exactly one with 0.46956 (Prob)."},
             .button = "G"},
            {.command = 1025,
             .templateId = 3800,
             .menuItem = "Multinomial",
             .caption = "Multinomial Probs",
             .computes = "For counts x1 to xk of N = x1 + ... + xk trials over k categories with probabilities p1 "
                         "to pk: Prob gives P(X1 = x1, ..., Xk = xk); DistF gives P(X1 <= x1, ..., X(k-1) <= "
                         "x(k-1)) among samples of the same N, the last category taking the rest: a sum over every "
                         "smaller vector of counts, (x1 + 1) ... (x(k-1) + 1) terms.",
             .fields = {{146, "k", "the number of categories", "a whole number from 1 to 10", "1<k<=10", true},
                        {136, "Probs, column 1", "p1, the probability of category 1", kProbability},
                        {137, "Probs, column 2", "p2, the probability of category 2", "as p1"},
                        {138, "Probs, column 3", "p3, the probability of category 3", "as p1"},
                        {139, "Probs, column 4", "p4, the probability of category 4", "as p1"},
                        {140, "Probs, column 5", "p5, the probability of category 5", "as p1"},
                        {143, "Probs, column 6", "p6, the probability of category 6", "as p1"},
                        {144, "Probs, column 7", "p7, the probability of category 7", "as p1"},
                        {145, "Probs, column 8", "p8, the probability of category 8", "as p1"},
                        {108, "Probs, column 9", "p9, the probability of category 9", "as p1"},
                        {109, "Probs, column 10", "p10, the probability of category 10", "as p1"},
                        {110, "x's, column 1", "x1, the count of category 1", kCount, "x>0,int"},
                        {111, "x's, column 2", "x2, the count of category 2", "as x1", "x>0,int"},
                        {112, "x's, column 3", "x3, the count of category 3", "as x1", "x>0,int"},
                        {114, "x's, column 4", "x4, the count of category 4", "as x1", "x>0,int"},
                        {115, "x's, column 5", "x5, the count of category 5", "as x1", "x>0,int"},
                        {116, "x's, column 6", "x6, the count of category 6", "as x1", "x>0,int"},
                        {117, "x's, column 7", "x7, the count of category 7", "as x1", "x>0,int"},
                        {118, "x's, column 8", "x8, the count of category 8", "as x1", "x>0,int"},
                        {119, "x's, column 9", "x9, the count of category 9", "as x1", "x>0,int"},
                        {120, "x's, column 10", "x10, the count of category 10", "as x1", "x>0,int"},
                        {147,
                         "Find?",
                         "what to find",
                         "Prob or DistF, read by the first letter: D or d is DistF, anything else (P, an empty "
                         "text) Prob, which is then written back"},
                        {150, "Prob", "the probability or the distribution function"},
                        {135, "N", "N, the sum of the counts"}},
             .example = WorkedExample{{{110, "1"}, {111, "1"}, {112, "2"}, {136, "0.2"}, {137, "0.3"}, {138, "0.5"}},
                                      {150, "0.49250"},
                                      "with 4 trials over probabilities 0.2, 0.3 and 0.5, at most one falls in the "
                                      "first category and at most one in the second with probability 0.49250, a "
                                      "sum of 4 terms; Prob gives P(X = (1, 1, 2)) = 0.18000.",
                                      {},
                                      {{147, "DistF"}}},
             .notes = {"Only the first k columns are read; the rest are ignored, whatever they hold.",
                       "A long distribution function lets the calculator go on working: other windows and dialogs "
                       "answer meanwhile, and the N field shows Tick and Tock in turn as it runs. It is refused "
                       "above 1e8 terms."},
             .button = "G"},
        },
    .failures =
        {
            UnreadableField(),
            {"range (in a field)", "The count is not a whole number."},
            BrokenRule("A rule such as 0<=x<=n (in a field)"),
            {"Error (in both results)", "A field was refused, and its own text says why; nothing was computed."},
            {"Overflow (in P[x<=X])",
             "Binomial and Poisson: the library could not compute the distribution function to its accuracy (a "
             "continued fraction or series did not settle, for very large counts); Prob keeps its value."},
            {"Set K correctly (at the foot)",
             "Multinomial: k is not a whole number from 1 to 10; the rows are not read."},
            {"N>0, N<=1e8 (in N and at the foot)", "Multinomial: every count is 0, or they sum to more than 1e8."},
            {"Probs may not sum to 1 if k is not set correctly (at the foot)",
             "Multinomial: a probability lies outside 0 to 1, or p1 to pk do not sum to 1 within 0.001; Prob "
             "shows Error. Check the probabilities and k."},
            {"DistF needs more than 1e8 terms; use smaller counts (at the foot)",
             "Multinomial: the distribution function would take too long to sum; Prob of the same counts is "
             "still computed at once."},
        },
};

}  // namespace kelvor::help::topics
