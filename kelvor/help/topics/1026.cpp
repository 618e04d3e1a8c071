// The simulated power of the rank-sum test for 2xK tables: a dialog of the Power menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"
#include "kelvor/help/test_texts.h"

namespace kelvor::help::topics {

namespace {

// Shared by the reference and the alternative rows, since the same rule applies to each row
// separately. K decides how many values count: with K 2, the pair 0.6 and 0.4 makes a complete row
// whatever stands in the later fields. The tolerance allows for rounded entries, so three values
// of 0.3333 sum to 0.9999 and pass, while three of 0.33 sum to 0.99 and are refused.
constexpr const char *kProfile = "a probability from 0 to 1; the row's first K values must sum to 1 within 0.001";
// Used for both N Ref and N Alt. A field row has one place for a rule's message, and these rows
// fill it with the text of the lower limit, "n>1". The message for the upper limit is therefore
// quoted here, within the description of what the field accepts. The Tables row handles its own
// upper limit of 4e9 in the same way.
constexpr const char *kSampleSize = "a whole number from 1 to 32767 (above: \"n<=32767\")";

}  // namespace

// Gives the constant external linkage before it is defined. A namespace-scope const is otherwise
// visible in its own source file only, and a list of topics kept elsewhere could not link to it.
extern const HelpTopic topic_1026;
// The expected 0.2477 is an exact figure, not the outcome of one run: each sample of 10 can put 0
// to 10 observations in category 1, which makes 11 x 11 = 121 tables. With 20000 draws the limits
// lie 1.96 x sqrt(0.2477 x 0.7523 / 20000) = 0.006 either side, so a run may show a slightly
// different power. The inputs omit alpha and Sides, so the example relies on the dialog opening
// with 0.05 and Two. Field ids start a new block every ten, and the rows describe only the first
// one or two of a block.
const HelpTopic topic_1026 = {
    .context = 1026,
    .menu = "Power",
    .title = "Simulated power of the rank-sum test",
    .about = "The power of the Wilcoxon rank-sum test for two samples spread over K ordered categories, "
             "estimated by drawing random tables: a reference sample from the Ref Dist probabilities and an "
             "alternative sample from the Alt Dist ones, in each of up to ten columns of sample sizes. Fields are "
             "read at nine characters.",
    .dialogs =
        {
            {.command = 1033,
             .templateId = 3300,
             .menuItem = "Wilcoxon 2xk",
             .caption = "Power Function for Wilcoxon Rank Sum in 2xK Tables",
             .computes = "For each column with its N Ref, N Alt and Tables, the dialog draws that many tables of N "
                         "Ref observations from the reference probabilities and N Alt from the alternative ones, "
                         "computes each table's tie-corrected standardised rank sum of the reference sample (as "
                         "the rank-sum test of the Tests menu does), and counts the tables where the test of level "
                         "alpha rejects: Left at or below the normal quantile of alpha, Right at or above that "
                         "of 1 - alpha, Two at or beyond that of 1 - alpha/2 either way. The power is the share "
                         "of the tables "
                         "rejected, with 95% limits power -/+ 1.96 sqrt(power (1 - power) / Tables), kept within "
                         "0 and 1.",
             .fields =
                 {{101, "Ref Dist, 1", "the probability of category 1 in the reference population", kProfile},
                  {102, "Ref Dist, 2", "category 2 (and so on up to K)", kProfile},
                  {111, "Alt Dist, 1", "the probability of category 1 in the alternative population", kProfile},
                  {112, "Alt Dist, 2", "category 2 (and so on up to K)", kProfile},
                  {151,
                   "N Ref, 1",
                   "the size of the reference sample in column 1 (each column has its own)",
                   kSampleSize,
                   "n>1",
                   true},
                  {161, "N Alt, 1", "the size of the alternative sample in column 1", kSampleSize, "n>1", true},
                  {171,
                   "Tables, 1",
                   "the number of tables to draw for column 1",
                   "a whole number from 1 to 4e9 (above: \"t<=4e9\")",
                   "t>1",
                   true},
                  {121, "Lower CI, 1", "the lower 95% limit of column 1's power"},
                  {131, "Power, 1", "the estimated power of column 1"},
                  {141, "Upper Ci, 1", "the upper 95% limit of column 1's power"},
                  {181, "Columns-K", "K, the number of categories", "a whole number from 1 to 10", "1<k<=10", true},
                  {182, "alpha", "the level of the test", "between 0 and 1, both excluded", "0<a<1"},
                  {183, "Sides", "the alternative", kSidesAccepts},
                  {187, "Status", "what the simulation is doing, or why it does nothing"}},
             .example = WorkedExample{{{181, "2"},
                                       {101, "0.6"},
                                       {102, "0.4"},
                                       {111, "0.3"},
                                       {112, "0.7"},
                                       {151, "10"},
                                       {161, "10"},
                                       {171, "20000"}},
                                      {131, "  0.2477"},
                                      "10 observations with probabilities 0.6 and 0.4 of the two categories "
                                      "against 10 with 0.3 and 0.7: the two-sided test at 0.05 rejects with "
                                      "probability 0.2477, the sum over the 121 possible tables of those it "
                                      "rejects; 20000 tables estimate it to within about 0.006, as the limits "
                                      "beside it say.",
                                      {},
                                      {},
                                      "0.016"},
             .notes = {"Every 100 tables the column shows its power so far and the Status line \"Evaluating "
                       "table: 100\" and so on; at the end of each column it reads \"Ready to evaluate the next "
                       "table\". The columns run one after the other, and the calculator stays live meanwhile. "
                       "Each column starts its random draws from the clock's second, so two columns that start "
                       "within the same second draw the same tables.",
                       "A column with a field refused is skipped with its results emptied; a column left empty "
                       "ends with its N fields empty (its Tables keeps 500). A refused K or alpha, or a row that "
                       "is no set of probabilities (the Status line then reads \"Probabilities must be between 0 "
                       "and 1, and profiles must sum to 1\"), runs no column."},
             .button = "Go"},
        },
    .failures = {UnreadableField(), BrokenRule("A rule such as n>1 (in a field)")},
};

}  // namespace kelvor::help::topics
