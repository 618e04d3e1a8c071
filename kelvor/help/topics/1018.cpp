// The chi-square goodness of fit of binned counts: a dialog of the Tests menu.
#include "kelvor/help/field_texts.h"
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

namespace {

// Two checks are mixed here. The field itself takes a number; the order of the values and the
// demands of each distribution are tested later by the fit, which answers in the Status line and
// not in the field. Equal neighbours keep the order, but before the last bin they leave a
// continuous distribution a bin without probability, which the fit refuses.
constexpr const char *kBinValue =
    "any number, each at least the one left of it; Expon and Gamma take none below 0, Binom, Poisson and Neg "
    "Bin whole numbers from 0, D Unif whole numbers (the fit refuses others)";
// Points at the entry labelled \"x, column 1\", which carries the full rule; the five later x
// fields use it. If that label or its place changes, this text has to follow.
constexpr const char *kLikeFirstBin = "as x, column 1";
// Does the same for the counts: the five later O(x) fields send the reader to the first one, so
// its label and this text have to agree.
constexpr const char *kLikeFirstCount = "as O(x), column 1";
// A 0 passes the field and is stopped afterwards by the fit, so it brings the Status message and
// not o>0,int, which a negative or fractional count shows. A count above the limit has a third
// text, o<=1e9. The distinction matters when the failures list is edited, as its count entry
// speaks of negative and fractional counts and leaves 0 out.
constexpr const char *kObserved = "a whole number from 0 to 1e9 (above: \"o<=1e9\"; a 0 is refused by the fit)";

}  // namespace

// Keeps topic_1018 visible to the linker: a const definition with no earlier extern declaration
// has internal linkage. The smallest K for each distribution, given in the notes, follows from the
// degrees of freedom, K - 1 less the parameters fitted, which must be at least 1: Raw 2 - 1,
// Poisson 3 - 1 - 1, Normal 4 - 1 - 2. The limits on the estimates follow from the formulas too:
// Neg Bin has p = m / s^2, below 1 when s^2 is above m, and Binom has p = m / n, below 1 when m is
// below n.
extern const HelpTopic topic_1018;
// In the example the last x, 6, bounds no bin but still sets a midpoint: (4 + 6) / 2 = 5 for the 2
// counts above 4. The sum is 10 + 22.5 + 20 + 14 + 10 = 76.5, and the mean 76.5 / 59 = 1.2966;
// with 8 in its place it would be 78.5 / 59 = 1.3305. The empty braces before {{147, \"Poisson\"}}
// hold the place of the list that other topics use for choices such as 141; without them the
// distribution would land in it. Ids skip from 140 to 143 and from 112 to 114, so a column's id
// cannot be had by counting on.
const HelpTopic topic_1018 = {
    .context = 1018,
    .menu = "Tests",
    .title = "Chi-square goodness of fit",
    .about = "Pearson's chi-square test that up to ten bins of counts follow a distribution fitted to them, one "
             "of eight, or expected counts typed in, with the p-value, the power and the effect size w. The "
             "first K columns of the rows x, O(x) and E(x) are read. Fields are read at nine characters.",
    .dialogs =
        {
            {.command = 1045,
             .templateId = 4600,
             .menuItem = "Pearson GOF  10",
             .caption = "Chi Square Goodness of fit",
             .computes = "The first bin holds every value up to its x, each further bin the values above the x "
                         "left of it up to its own, and the last bin every value above the x left of it, so the "
                         "last x bounds nothing (it is the n of Binom and the upper end of D Unif). The fit's "
                         "parameters come from the mean m and standard deviation s of the binned counts, each bin "
                         "but the first counted at the midpoint of its x and the x left of it, the first adding "
                         "nothing to the sums (as if at 0) but counting in N: Normal m and s; C Unif from m - "
                         "sqrt(3) s to m + sqrt(3) s; Expon mean m; Gamma shape m^2 / s^2 and scale s^2 / m; "
                         "Binom n the last x and p = m / n; D Unif from the first x to the last; Poisson mean m; "
                         "Neg Bin p = m / s^2 and r = m p / (1 - p). The expected counts are N times each bin's "
                         "probability (Raw: N / K each); X2 = sum of (O - E)^2 / E, on K - 1 degrees of freedom "
                         "less one per parameter fitted (Expon, Binom and Poisson one, Raw none, the others two); "
                         "the p-value is its upper tail; the power is that of the test at level alpha against the "
                         "non-centrality X2, and w = sqrt(X2 / N). With Input Expected Values checked, E are the "
                         "counts typed, X2 compares O with them, and the non-centrality is the sum of (E - F)^2 / "
                         "F, F the counts of the fit.",
             .fields =
                 {{136, "x, column 1", "the first bin's upper end", kBinValue},
                  {137, "x, column 2", "the second bin's upper end", kLikeFirstBin},
                  {138, "x, column 3", "the third bin's upper end", kLikeFirstBin},
                  {139, "x, column 4", "the fourth bin's upper end", kLikeFirstBin},
                  {140, "x, column 5", "the fifth bin's upper end", kLikeFirstBin},
                  {143, "x, column 6", "the sixth bin's upper end (and so on up to column 10)", kLikeFirstBin},
                  {110, "O(x), column 1", "the count observed in the first bin", kObserved, "o>0,int"},
                  {111, "O(x), column 2", "the count of the second bin", kLikeFirstCount, "o>0,int"},
                  {112, "O(x), column 3", "the count of the third bin", kLikeFirstCount, "o>0,int"},
                  {114, "O(x), column 4", "the count of the fourth bin", kLikeFirstCount, "o>0,int"},
                  {115, "O(x), column 5", "the count of the fifth bin", kLikeFirstCount, "o>0,int"},
                  {116, "O(x), column 6", "the count of the sixth bin (and so on)", kLikeFirstCount, "o>0,int"},
                  {101,
                   "E(x), column 1",
                   "the first bin's expected count: shown with one decimal after a fit, or typed in",
                   "read only with Input Expected Values checked: a whole number from 0 to 1e9 (above: "
                   "\"E<=1e9\"; a 0 is refused by the fit)",
                   "E>0,int"},
                  {146, "K", "the number of bins", "a whole number from 1 to 10", "1<k<=10", true},
                  {147,
                   "Fit to",
                   "the distribution fitted",
                   "Raw, Normal, C Unif (continuous uniform), Expon (exponential), Gamma, Binom (binomial), D "
                   "Unif (discrete uniform), Poisson or Neg Bin (negative binomial)"},
                  {123, "alpha", "the level the power is computed at", "between 0 and 1, both excluded", "0<alpha<1"},
                  {150, "pval", "the p-value"},
                  {132, "power", "the power against the non-centrality"},
                  {130, "N", "the total of the observed counts"},
                  {153, "ChiSq", "the statistic X2"},
                  {155, "Effect Size (w)", "w = sqrt(non-centrality / N)"}},
             .example = WorkedExample{{{146, "6"},
                                       {136, "0"},
                                       {137, "1"},
                                       {138, "2"},
                                       {139, "3"},
                                       {140, "4"},
                                       {143, "6"},
                                       {110, "10"},
                                       {111, "20"},
                                       {112, "15"},
                                       {114, "8"},
                                       {115, "4"},
                                       {116, "2"}},
                                      {150, "0.0698"},
                                      "59 counts: 10 of 0, 20 of 1, 15 of 2, 8 of 3, 4 of 4 and 2 above 4. The "
                                      "bins after the first count at the midpoints 0.5, 1.5, 2.5, 3.5 and 5, so "
                                      "the Poisson mean is 76.5 / 59 = 1.2966, half a unit below the counts' own "
                                      "mean of about 1.7. The expected counts are 16.1, 20.9, 13.6, 5.9, 1.9 and "
                                      "0.6, ChiSq 8.67 on 4 degrees of freedom, the p-value 0.0698, the power at "
                                      "alpha 0.2 is 0.8576 and w 0.38.",
                                      {},
                                      {{147, "Poisson"}}},
             .notes = {"The Status line reads \"Enter Data\" at first, \"Enter more data or select another "
                       "distribution\" after a result, and \"There was an input error.\" when a field was "
                       "refused (its own text says why; the results are emptied). \"The distribution could not "
                       "be fit. There may be too few bins, or the paramters for the fit were not in range.\" "
                       "means the fit refused the data: too few bins for its degrees of freedom (Raw needs 2, "
                       "Expon, Binom and Poisson 3, the others 4), an observed or typed-in count of 0, bin values "
                       "out of order or not taken by the fit, an estimate out of range (Neg Bin needs s^2 above "
                       "m, Binom m below its n), or a bin without probability (C Unif with a bin outside its "
                       "range).",
                       "The dialog gives no warning for small expected counts; below about 5 the chi-square "
                       "distribution may not describe the statistic well."},
             .button = "G"},
        },
    .failures =
        {
            UnreadableField(),
            BrokenRule("A rule such as 1<k<=10 (in a field)"),
            {"o>0,int or E>0,int (in a count)", "The count is negative or not a whole number."},
        },
};

}  // namespace kelvor::help::topics
