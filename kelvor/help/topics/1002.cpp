// The r x c contingency table: a dialog of the Tests menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

namespace {

// A field has room for one rule text, "o>0,int", but a cell can also show two others, so those are
// told in the words for the accepted values. An empty cell shows Error and not the rule, which is
// why the cells leave `ruleWhenEmpty` false.
constexpr const char *kCells = "a whole number from 0 to 1e9 (above: \"o<=1e9\"; empty: Error)";
// Points to the first cell by its label; if that label changes, this text has to follow.
constexpr const char *kCell = "as row 1, column 1";

}  // namespace

// Gives the constant external linkage, which a const object at namespace scope lacks by default,
// so other source files can link to it.
extern const HelpTopic topic_1002;
// Six cells stand for the whole grid, and they are the ones the example types, since the tests
// require a listed field for each typed id. Cell ids do not run on by place (138 is row 1, column
// 3, but 108 is row 2, column 3), so none can be worked out from its neighbour. The example leaves
// Cols and alpha untouched, and its reading counts on 3 columns and alpha 0.05. By hand: row 1
// sums to 25, column 1 to 18, so the first expected count is 25 * 18 / 55 = 8.18; with 2 degrees
// of freedom the p-value is e^(-4.89/2) = 0.087.
const HelpTopic topic_1002 = {
    .context = 1002,
    .menu = "Tests",
    .title = "The r x c contingency table",
    .about = "The chi-square test of independence of the rows and columns of a table of counts with 2 to 6 rows "
             "and 2 to 6 columns, by Pearson's statistic or the likelihood ratio, with its p-value, the power of "
             "the test at the observed statistic and the effect size w. Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1046,
             .templateId = 4700,
             .menuItem = "rxc 11",
             .caption = "rxc Contingency Table",
             .computes = "Each cell's expected count is its row total times its column total over N; Pearson's "
                         "X2 = sum of (O - E)^2 / E, or, with Use Likelihood Ratio Statistic checked, G2 = 2 sum "
                         "of O ln(O / E) over the cells with O > 0. The p-value is the upper tail of the "
                         "chi-square distribution with (r - 1)(c - 1) degrees of freedom; the power is that of the "
                         "test at level alpha when the statistic's non-centrality is the statistic observed; w = "
                         "sqrt(statistic / N). An expected count of 0 (a row or a column without counts) is taken "
                         "as 1 / (2N).",
             .fields =
                 {{153, "Rows", "r, the number of rows", "a whole number from 2 to 6", "2<r<=6", true},
                  {155, "Cols", "c, the number of columns", "a whole number from 2 to 6", "2<c<=6", true},
                  {124,
                   "alpha",
                   "the type I error the power is computed at",
                   "between 0 and 1, both excluded",
                   "0<a<1",
                   true},
                  {136,
                   "row 1, column 1",
                   "the count in row 1 and column 1; a cell is read by its place, and only the first Rows rows and "
                   "Cols columns of the six by six grid are read, the other cells keeping their texts",
                   kCells,
                   "o>0,int"},
                  {137, "row 1, column 2", "the count in row 1 and column 2", kCell, "o>0,int"},
                  {138, "row 1, column 3", "the count in row 1 and column 3 (and so on to column 6)", kCell, "o>0,int"},
                  {144, "row 2, column 1", "the count in row 2 and column 1", kCell, "o>0,int"},
                  {145, "row 2, column 2", "the count in row 2 and column 2", kCell, "o>0,int"},
                  {108, "row 2, column 3", "the count in row 2 and column 3 (and so on to row 6)", kCell, "o>0,int"},
                  {129, "P-value", "the p-value of the statistic"},
                  {131, "power", "the power at level alpha against the observed statistic"},
                  {142, "N", "the total of the table"},
                  {147, "ChiSq", "the statistic, X2 or G2"},
                  {151, "Effect Size (w)", "w = sqrt(statistic / N)"}},
             .example =
                 WorkedExample{{{153, "2"}, {136, "12"}, {137, "5"}, {138, "8"}, {144, "6"}, {145, "10"}, {108, "14"}},
                               {129, "0.0868"},
                               "the 2 x 3 table 12, 5, 8 / 6, 10, 14 (N 55) has the expected counts 8.18, "
                               "6.82, 10 / 9.82, 8.18, 12 and X2 = 4.89 on 2 degrees of freedom: the "
                               "p-value is 0.0868, the power at alpha 0.05 against a non-centrality of 4.89 "
                               "is 0.4942 and w is 0.30. With Use Likelihood Ratio Statistic checked G2 is "
                               "4.94, the p-value 0.0846 and the power 0.4986."},
             .notes = {"The line at the foot reads \"Enter rows, columns, alpha and cell frequencies\" at first "
                       "and \"Enter more data. \" after a result, after the warnings \"Not all cells > 1. \" (an "
                       "expected count is below 1) and \"Not more than 80% of cells have expected value greater "
                       "than 5. \": the chi-square distribution may then not describe the statistic well. A "
                       "refused press lists its reasons there in order: \"Set rows correctly. \", \"Set cols "
                       "correctly. \", \"0<alpha<1. \" (the cells are then not read), \"Error in one of the "
                       "frequencies. \" and \"N must be greater than zero. \"; the five results stay empty."},
             .button = "G"},
        },
    .failures =
        {
            UnreadableField(),
            BrokenRule("A rule such as 2<r<=6 (in a field)"),
            {"o>0,int (in a cell)", "The count is negative or not a whole number."},
            {"Error (in P-value or power)",
             "The library could not compute that value for these inputs: for example an alpha below about 1e-16, "
             "where 1 - alpha is 1, has no critical value and so no power."},
        },
};

}  // namespace kelvor::help::topics
