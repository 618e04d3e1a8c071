// The rank-sum test for 2xk tables: a dialog of the Tests menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"
#include "kelvor/help/test_texts.h"

namespace kelvor::help::topics {

namespace {

// Builds one constant help topic whose data describe a single dialog: how W and the p-value follow
// from the two rows, what the fields accept, a worked example, the status messages and the button.
// No calculation happens here; formulas and results are literals, so a change in the dialog's
// behaviour has to be carried into them by hand. Numbers tie the parts together: the example gives
// a field its value through the same number that the field table uses. This first text serves
// categories 2 and 3 of both rows and leans on kRowValues, which is given for category 1.
constexpr const char *kLikeCategory1 = "as in category 1";
constexpr const char *kRowValues =
    "with Values Probs a probability from 0 to 1, the row's first k values summing to 1 within 0.001; with "
    "Values n's a count, used as typed";

}  // namespace

// A const object at namespace scope has internal linkage unless an earlier declaration says
// extern. That is why this line precedes the definition: with no such declaration, topic_1020
// would be local to its translation unit and a reference from another one would not link.
extern const HelpTopic topic_1020;
// The example needs its 125 pair: Values takes anything not beginning with N or n as Probs, and a
// 5 lies outside 0 to 1. The empty braces hold the fourth place of WorkedExample so that this pair
// lands in the fifth. By hand, the category totals 7, 6 and 7 give midranks 4, 10.5 and 17, so R =
// 20 + 31.5 + 34 = 85.5, E = 105, V = 175 - 19.34 = 155.66 and W = -19.5 / 12.48 = -1.563.
// Numbering the rows from 101 and 111 leaves ten places for each, which matches the upper limit on
// k.
const HelpTopic topic_1020 = {
    .context = 1020,
    .menu = "Tests",
    .title = "Rank-sum test for 2xk tables",
    .about = "The Wilcoxon rank-sum test of two samples, a reference row and an alternative row, spread over k "
             "ordered categories, with the observations of a category tied. The rows hold counts, or the "
             "probabilities of the categories with the size of each sample. Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1044,
             .templateId = 3400,
             .menuItem = "Rank Sum for 2xk  9",
             .caption = "Wilcoxon 2xk Test",
             .computes = "W is the standardised rank sum of the reference sample, (R - E) / sqrt(V), with R the sum "
                         "of the midranks of its observations (a category's observations share the middle of "
                         "their ranks), E = n1 (N + 1) / 2 and V = n1 n2 (N + 1) / 12 less the correction for the "
                         "ties of each category, n1 and n2 the row totals and N = n1 + n2; W is positive when "
                         "the reference sample lies in the higher categories, and 0 when V is not positive (all "
                         "observations in one category). The p-value is from the normal distribution: Left P(Z "
                         "<= W), Right P(Z >= W), Two twice the smaller tail. Probabilities are first multiplied "
                         "by their row's N, not rounded.",
             .fields = {{101, "Ref, 1", "the reference row's value of category 1", kRowValues},
                        {102, "Ref, 2", "category 2", kLikeCategory1},
                        {103, "Ref, 3", "category 3 (and so on up to k)", kLikeCategory1},
                        {111, "Alt, 1", "the alternative row's value of category 1", kRowValues},
                        {112, "Alt, 2", "category 2", kLikeCategory1},
                        {113, "Alt, 3", "category 3 (and so on up to k)", kLikeCategory1},
                        {121,
                         "Ref, N's",
                         "with Values Probs the size of the reference sample; with n's the row's total, shown",
                         "any number above 0",
                         "n>1",
                         true},
                        {122,
                         "Alt, N's",
                         "with Values Probs the size of the alternative sample; with n's the row's total, shown",
                         "any number above 0",
                         "n>1",
                         true},
                        {123, "k", "the number of categories", "a whole number from 1 to 10", "1<k<=10", true},
                        {124, "Sides", "the alternative", kSidesAccepts},
                        {125,
                         "Values",
                         "what the rows hold",
                         "Probs (probabilities with each row's N) or n's (counts), read by the first letter: N or "
                         "n is n's, anything else Probs (written back as probs)"},
                        {129, "W", "the statistic"},
                        {130, "pvalue", "the p-value"},
                        {131, "Status", "what the press did, or why it computed nothing"}},
             .example = WorkedExample{{{101, "5"}, {102, "3"}, {103, "2"}, {111, "2"}, {112, "3"}, {113, "5"}},
                                      {130, "0.1181"},
                                      "reference counts 5, 3, 2 against alternative counts 2, 3, 5 over k = 3 "
                                      "categories (N's 10 and 10): the reference sample lies lower, W is -1.563, "
                                      "and the two-sided p-value 0.1181 (Left 0.0590). The same rows typed as "
                                      "probabilities 0.5, 0.3, 0.2 and 0.2, 0.3, 0.5 with N's 10 and 10 give the "
                                      "same.",
                                      {},
                                      {{125, "n's"}}},
             .notes = {"The Status line reads \"Enter k, reference and alternative distributions.\" at first and "
                       "\"Ready for the next table\" after a result. \"Probabilities must be between 0 and 1, and "
                       "profiles must sum to 1\" refuses a row of probabilities, and \"Row totals must be >= 0\" a "
                       "row of counts whose total is 0 or less. After a refused press W and pvalue keep their "
                       "last values; with k refused the rows are not read."},
             .button = "Go"},
        },
    .failures = {UnreadableField(), BrokenRule("A rule such as 1<k<=10 (in a field)")},
};

}  // namespace kelvor::help::topics
