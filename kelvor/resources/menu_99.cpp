// Menu 99, as the user sees it: texts exactly so, double and trailing blanks included.
#include "kelvor/resources/menu_99.h"

namespace kelvor::resources {
namespace {

using platform::MenuItemTemplate;
using platform::PopupTemplate;
using platform::Separator;

// In every table the ampersand marks the mnemonic and the text after the tab is a key label, which
// is display only.
constexpr MenuItemTemplate normal[] = {
    {1001, "&Probs\tP"},
    {1002, "&Mean Std Probs\tM"},
    Separator,
    {1003, "&Quantile\tQ"},
    {1004, "&Inv Nm std\tI"},
};

// Key labels need not be unique across popups: "I" stands here, in the Normal popup and in the two
// that follow.
constexpr MenuItemTemplate tdist[] = {
    {1005, "&Prob\tI"},
    {1006, "&inverse t"},
    Separator,
    {1007, "&Noncentral t\tQ"},
    {1008, "nct &quantiles"},
};

// Both blanks in "&NC  Chi Square" count, since the menu test compares texts character by
// character.
constexpr MenuItemTemplate chisquare[] = {
    {1009, "&Chi square\tI"},
    {1010, "&Inv Chi square"},
    Separator,
    {1011, "&NC  Chi Square\tS"},
    {1012, "Inv NCChi&Sqr"},
    Separator,
    {1013, "&Gamma\tM"},
    {1014, "Inv Ga&mma"},
};

constexpr MenuItemTemplate fbeta[] = {
    {1015, "&f dist\tI"},
    {1016, "&Inv f"},
    Separator,
    {1017, "&Non Central F\tC"},
    {1018, "N&cf inverse"},
    Separator,
    {1019, "&Beta"},
    {1020, "Beta &Quantiles"},
};

constexpr MenuItemTemplate discrete[] = {
    {1021, "&Binomial"},
    {1022, "&Poisson"},
    {1023, "&Negative Binomial"},
    {1024, "&Hypergeometric"},
    {1025, "&Multinomial"},
};

// The two blanks before the tab in item 1028 belong to its text.
constexpr MenuItemTemplate power[] = {
    {1026, "Z Test  1 &sample\tA"},
    {1027, "&Z Test  2 sample\tZ"},
    Separator,
    {1028, "TTest  &1 Sample  \tB"},
    {1029, "TTest  &2 Sample\tT"},
    {1030, "Oneway &AOV\tAlt+A"},
    Separator,
    {1031, "&p1-p2\tP"},
    {1032, "&Fisher's Exact\tAlt+F"},
    {1033, "&Wilcoxon 2xk\tW"},
    Separator,
    {1034, "&Mean Equivalence"},
    {1035, "&Proportion Equivalence"},
};

constexpr MenuItemTemplate tests[] = {
    {1036, "One Sample Z &1"},
    {1037, "One Sample T &2"},
    Separator,
    {1038, "Two Sample Z &3"},
    {1039, "Two Sample T &4"},
    Separator,
    {1040, "One Sample p &5"},
    {1041, "Exact One Sample p &6"},
    {1042, "Two Sample p1-p2 &7"},
    {1043, "Fisher's Exact &8"},
    Separator,
    {1044, "Rank Sum for 2xk  &9"},
    {1045, "Pearson GOF  &10"},
    {1046, "rxc &11"},
};

// Contents has an id outside the run 1001 to 1046, and 1047 is not used in any table.
constexpr MenuItemTemplate help[] = {
    {24341, "&Contents"},
    {1048, "&About"},
};

// The order here is the order of the popups on the bar, left to right.
constexpr PopupTemplate menu99[] = {
    {"&Normal", normal},
    {"&T dist", tdist},
    {"&Chi square", chisquare},
    {"&F and Beta", fbeta},
    {"&Discrete", discrete},
    {"&Power", power},
    {"T&ests", tests},
    {"&Help", help},
};

}  // namespace

// The tables are constexpr at namespace scope and so live for the whole program; whatever the
// returned template refers to stays valid.
platform::MenuTemplate Menu99() { return menu99; }

}  // namespace kelvor::resources
