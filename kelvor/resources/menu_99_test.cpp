/*
 * Builds a real Qt menu bar from the menu's tables and compares it with a second, independently
 * written list. One test reads each popup back as lines of text and checks titles, items,
 * separators and order. The other triggers every item and checks the commands that arrive through
 * the callback. A deliberate change to the menu's texts must be made in both the tables and the
 * list here, and a changed id in the second test as well.
 */
#include "kelvor/resources/menu_99.h"
#include "platform/system/testing/gui_test_app.h"
#include "platform/framework/menu_builder.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace kelvor::resources {
namespace {

struct Popup {
    const char *title;
    std::vector<std::string> items;  // "id text", or "-" for a separator
};

// Menu 99 as the user must see it, blanks and key labels included.
const std::vector<Popup> expected = {
    {"&Normal", {"1001 &Probs\tP", "1002 &Mean Std Probs\tM", "-", "1003 &Quantile\tQ", "1004 &Inv Nm std\tI"}},
    {"&T dist", {"1005 &Prob\tI", "1006 &inverse t", "-", "1007 &Noncentral t\tQ", "1008 nct &quantiles"}},
    {"&Chi square",
     {"1009 &Chi square\tI",
      "1010 &Inv Chi square",
      "-",
      "1011 &NC  Chi Square\tS",
      "1012 Inv NCChi&Sqr",
      "-",
      "1013 &Gamma\tM",
      "1014 Inv Ga&mma"}},
    {"&F and Beta",
     {"1015 &f dist\tI",
      "1016 &Inv f",
      "-",
      "1017 &Non Central F\tC",
      "1018 N&cf inverse",
      "-",
      "1019 &Beta",
      "1020 Beta &Quantiles"}},
    {"&Discrete",
     {"1021 &Binomial", "1022 &Poisson", "1023 &Negative Binomial", "1024 &Hypergeometric", "1025 &Multinomial"}},
    {"&Power",
     {"1026 Z Test  1 &sample\tA",
      "1027 &Z Test  2 sample\tZ",
      "-",
      "1028 TTest  &1 Sample  \tB",
      "1029 TTest  &2 Sample\tT",
      "1030 Oneway &AOV\tAlt+A",
      "-",
      "1031 &p1-p2\tP",
      "1032 &Fisher's Exact\tAlt+F",
      "1033 &Wilcoxon 2xk\tW",
      "-",
      "1034 &Mean Equivalence",
      "1035 &Proportion Equivalence"}},
    {"T&ests",
     {"1036 One Sample Z &1",
      "1037 One Sample T &2",
      "-",
      "1038 Two Sample Z &3",
      "1039 Two Sample T &4",
      "-",
      "1040 One Sample p &5",
      "1041 Exact One Sample p &6",
      "1042 Two Sample p1-p2 &7",
      "1043 Fisher's Exact &8",
      "-",
      "1044 Rank Sum for 2xk  &9",
      "1045 Pearson GOF  &10",
      "1046 rxc &11"}},
    {"&Help", {"24341 &Contents", "1048 &About"}},
};

// Turns a popup into the form of the expected list, so item 1001 becomes "1001 &Probs\tP". It
// checks with EXPECT because a fatal ASSERT can't be used in a function that returns a value.
std::vector<std::string> Listing(const QMenu &menu) {
    std::vector<std::string> items;
    for (const QAction *a : menu.actions()) {
        if (a->isSeparator()) {
            // A separator must carry no command, so 0 can't serve as an item's id.
            EXPECT_EQ(platform::CommandOf(*a), 0);
            items.push_back("-");
        } else {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
            items.push_back(std::to_string(platform::CommandOf(*a)) + " " + a->text().toStdString());
        }
    }
    return items;
}

TEST(Menu99, BuiltMenuBarShowsEveryPopupAndItemAsTabled) {
    // Needed before the QMenuBar, since Qt widgets can't be created without an application object.
    platform::testing::GuiTestApp();
    QMenuBar bar;
    platform::BuildMenuBar(bar, Menu99(), [](int) {});
    const QList<QAction *> popups = bar.actions();
    // Fatal, because the loop indexes popups by the size of the expected list.
    ASSERT_EQ(size_t(popups.size()), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(popups[i]->text().toStdString(), expected[i].title);
        ASSERT_NE(popups[i]->menu(), nullptr);
        EXPECT_EQ(Listing(*popups[i]->menu()), expected[i].items) << expected[i].title;
    }
}

TEST(Menu99, ChoosingAnItemReportsItsCommandAndNoKeyIsBoundToIt) {
    platform::testing::GuiTestApp();
    QMenuBar bar;
    std::vector<int> chosen;
    // The callback records commands in the order they arrive, so the final comparison covers
    // sequence as well as content and a doubled report fails too.
    platform::BuildMenuBar(bar, Menu99(), [&](int command) { chosen.push_back(command); });
    for (QAction *popup : bar.actions())
        for (QAction *item : popup->menu()->actions()) {
            // The "\t" labels are shown only; the keys come from accelerator table 99.
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
            if (!item->isSeparator()) item->trigger();
        }
    // The 46 consecutive ids and then the two of the Help popup in table order, 48 in all; 24341
    // comes before 1048 because the menu lists it first.
    std::vector<int> all;
    for (int id = 1001; id <= 1046; ++id) all.push_back(id);
    all.push_back(24341);
    all.push_back(1048);
    EXPECT_EQ(chosen, all);
}

}  // namespace
}  // namespace kelvor::resources
