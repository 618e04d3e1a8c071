// Fisher's exact test of a 2x2 table: a dialog of the Tests menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

namespace {

// Shared by the four count fields, n11 to n22, so that they state one rule. It names the entries
// that show Error: 2.5, -1 and an empty field are examples. A count above 1e9 gets another text,
// n<=1e9, which each of the four carries as its last value and which has its own entry under
// failures. The limit is written out in each of these places, so a change to it has to be made
// here, in the four fields and in that failure entry together.
constexpr const char *kCount =
    "a whole number from 0 to 1e9; a fraction, a negative number or an empty field shows Error";

}  // namespace

// A const object at namespace scope has internal linkage in C++ unless an earlier declaration says
// otherwise. This line has to stand before the definition for that reason: without it topic_1009
// would be private to its translation unit, and another file that refers to it would not link. The
// number appears in the symbol, in .context and in the file's name, so a renumbering touches all
// three.
extern const HelpTopic topic_1009;
// The tolerance of 1e-7 decides the worked example. With margins 10, 10 and 11, 9 the table n11 =
// k has C(10,k) C(10,11-k) of the 167960 arrangements: 5400 for 8 and for 3, 450 for 9 and 2, 10
// for 10 and 1. Tables 8 and 3 tie, and 11720 / 167960 = 0.0698. If rounding made 3 look the more
// probable, it would drop out and leave 6320 / 167960 = 0.0376. Fields with a fourth and fifth
// value are the typed counts; those that end after the description are results. They follow the
// screen row by row, so the ids are not in order.
const HelpTopic topic_1009 = {
    .context = 1009,
    .menu = "Tests",
    .title = "Fisher's exact test",
    .about = "The exact conditional test of independence in a 2x2 table, given both its margins: the four "
             "counts are typed under Cell Frequencies (a screen reader reads them, like the other fields of the "
             "two blocks, by their place: row 1, column 1 is n11). Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1043,
             .templateId = 3100,
             .menuItem = "Fisher's Exact 8",
             .caption = "Fisher's Exact Test",
             .computes = "Given the margins, n11 has the hypergeometric distribution; the Left Tail p-value is the "
                         "probability of the tables with n11 at most the one observed, Right Tail at least it, and "
                         "Two Tailed the sum over every table no more probable than the observed one (two tables "
                         "whose probabilities agree within a relative 1e-7 count as equally probable). Beside the "
                         "p-values: the margins, each count's share of the total n.., the share of column 1 in "
                         "each row, and the odds ratio n11 n22 / (n12 n21), the sample's own, with its natural "
                         "log.",
             .fields = {{101, "row 1, column 1", "n11, the count in row 1 and column 1", kCount, "n<=1e9"},
                        {102, "row 1, column 2", "n12, the count in row 1 and column 2", kCount, "n<=1e9"},
                        {103, "row 2, column 1", "n21, the count in row 2 and column 1", kCount, "n<=1e9"},
                        {104, "row 2, column 2", "n22, the count in row 2 and column 2", kCount, "n<=1e9"},
                        {105, "row 1, column 3", "n1., the total of row 1"},
                        {106, "row 2, column 3", "n2., the total of row 2"},
                        {107, "row 3, column 1", "n.1, the total of column 1"},
                        {108, "row 3, column 2", "n.2, the total of column 2"},
                        {109, "row 3, column 3", "n.., the total of the table"},
                        {113, "row 1, column 4", "p11 = n11 / n.., under Proportions (0 when n.. is 0)"},
                        {114, "row 1, column 5", "p12 = n12 / n.."},
                        {117, "row 1, column 6", "p1. = p11 + p12"},
                        {115, "row 2, column 4", "p21 = n21 / n.."},
                        {116, "row 2, column 5", "p22 = n22 / n.."},
                        {118, "row 2, column 6", "p2. = p21 + p22"},
                        {119, "row 3, column 4", "p.1 = p11 + p21"},
                        {120, "row 3, column 5", "p.2 = p12 + p22"},
                        {126, "Odds Ratio", "n11 n22 / (n12 n21); ----- when n12 or n21 is 0"},
                        {127, "Log Odds", "the natural log of the odds ratio; ----- when the ratio is 0 or -----"},
                        {124, "p11/p1.", "n11 / n1., the share of column 1 in row 1 (0 when the row is empty)"},
                        {125, "p21/p2.", "n21 / n2., the share of column 1 in row 2 (0 when the row is empty)"},
                        {110, "Left Tail", "the probability of n11 or fewer in cell (1,1), given the margins"},
                        {111, "Right Tail", "the probability of n11 or more in cell (1,1), given the margins"},
                        {112, "Two Tailed", "the probability of the tables no more probable than this one"}},
             .example = WorkedExample{{{101, "8"}, {102, "2"}, {103, "3"}, {104, "7"}},
                                      {112, "0.0698"},
                                      "8 of 10 in row 1 against 3 of 10 in row 2 fall in column 1 (p11/p1. "
                                      "0.8000, p21/p2. 0.3000); with the margins 10, 10 and 11, 9, n11 can be 1 to "
                                      "10, and the tables with n11 of 8 or more, or 3 or fewer, are no more "
                                      "probable than this one: together 0.0698. Right Tail is 0.0349, Left Tail "
                                      "0.9973, and the odds ratio 8 x 7 / (2 x 3) = 9.3333 with log 2.2336."},
             .notes = {"An all-zero table is accepted: totals and proportions 0, and all three p-values 1.0000 "
                       "(the only table with those margins is the one observed). A press that refuses a count "
                       "writes Error into the three p-values and leaves the other results as they were."},
             .button = "Go"},
        },
    .failures =
        {
            UnreadableField(),
            {"Error (in a count)", "The count is not a whole number of 0 or more; correct it and compute again."},
            {"n<=1e9 (in a count)", "The count is above 1e9, more than the dialog takes."},
            {"Error (in the p-values)", "A count was refused; nothing was computed."},
            {"----- (odds ratio, log odds)",
             "The ratio has no value: n12 or n21 is 0 (both fields), or n11 or n22 is 0 so that the ratio is 0 "
             "and has no log."},
        },
};

}  // namespace kelvor::help::topics
