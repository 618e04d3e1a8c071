// The templates of Fisher's exact test (3100) and the r x c table (4700) against their documented
// tables: texts and help lines in template order, the template's own font and the font section of
// 3100, the 6 x 6 grid of 4700, and the kind and place of the controls the dialogs read and write.
#include "kelvor/resources/resource_check.h"
#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/dialog_template.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kelvor {
namespace {

using platform::ControlKind;

// Holds two contingency-table dialogs to their expected contents and layout. The array goes row by
// row into the parameterised check, while the layout tests below fetch each template with
// ProgramTemplate, index its controls by id with ById and compare kind and rectangle through
// ExpectAt. Controls with id -1 are left out of that index and must be reached by position. The
// layout tests pick out controls rather than cover them all, so a moved caption label does not
// fail them.
const ExpectedDialog kContingencyDialogs[] = {
    {3100,
     "Fisher's Exact Test",
     0x94cf0040,
     {18, 26, 195, 177},
     true,
     {
         {101, "", "n 11"},
         {102, "", "n 12"},
         {103, "", "n 21"},
         {104, "", "n 22"},
         {105, "", "n1."},
         {106, "", "n2."},
         {107, "", "n.1"},
         {108, "", "n.2"},
         {109, "", "n.."},
         {113, "", "p11"},
         {114, "", "p12"},
         {117, "", "p1."},
         {115, "", "p21"},
         {116, "", "p22"},
         {118, "", "p2."},
         {119, "", "p.1"},
         {120, "", "p.2"},
         {126, "", "p11*p22/(p12*p21)"},
         {127, "", "log( p11*p22/(p21*p12))"},
         {124, "", nullptr},
         {125, "", nullptr},
         {110, "", nullptr},
         {111, "", nullptr},
         {112, "", nullptr},
         {121, "&Go", nullptr},
         {1, "&Q", nullptr},
         {123, "&H", nullptr},
         {128, "Results", nullptr},
         {-1, "Cell Frequencies", nullptr},
         {-1, "Proportions", nullptr},
         {-1, "Odds Ratio", nullptr},
         {-1, "Log Odds", nullptr},
         {-1, "p11/p1.", nullptr},
         {-1, "p21/p2.", nullptr},
         {-1, "Tail", nullptr},
         {-1, "Pvalues", nullptr},
         {-1, "Left Tail", nullptr},
         {-1, "Right Tail", nullptr},
         {-1, "Two Tailed", nullptr},
         {-1, "", nullptr},
     }},
    {4700,
     "rxc Contingency Table",
     0x90cf0000,
     {6, 3, 237, 223},
     true,
     {
         {136, "Edit", "frequency in the 1,1 cell"},
         {137, "Edit", nullptr},
         {138, "Edit", nullptr},
         {139, "Edit", nullptr},
         {140, "Edit", nullptr},
         {143, "Edit", nullptr},
         {144, "Edit", nullptr},
         {145, "Edit", nullptr},
         {108, "Edit", nullptr},
         {109, "Edit", nullptr},
         {110, "Edit", nullptr},
         {111, "Edit", nullptr},
         {112, "Edit", nullptr},
         {114, "Edit", nullptr},
         {115, "Edit", nullptr},
         {116, "Edit", nullptr},
         {117, "Edit", nullptr},
         {118, "Edit", nullptr},
         {119, "Edit", nullptr},
         {120, "Edit", nullptr},
         {146, "Edit", nullptr},
         {150, "Edit", nullptr},
         {132, "Edit", nullptr},
         {135, "Edit", nullptr},
         {101, "Edit", nullptr},
         {102, "Edit", nullptr},
         {103, "Edit", nullptr},
         {104, "Edit", nullptr},
         {105, "Edit", nullptr},
         {106, "Edit", nullptr},
         {107, "Edit", nullptr},
         {113, "Edit", nullptr},
         {121, "Edit", nullptr},
         {122, "Edit", nullptr},
         {123, "Edit", nullptr},
         {130, "Edit", nullptr},
         {153, "rows", "Number of rows"},
         {155, "cols", "number of columns"},
         {124, "alpha", "Type I error rate used in calculating the power."},
         {125,
          "Use Likelihood Ratio Statistic",
          "Normally, the Pearson Chi-Square is used, but use the Likelihood ratio statistic instead."},
         {129, "pvalue", "Probability of a more extreme value of the test statistic."},
         {131, "power", "Size of the critical region under the alternative hypothesis"},
         {142, "N", "Number of observations"},
         {147, "ChiSquare", "Chi Square Test Statistic Results"},
         {151, "Effect Size", "Effect size w = sqrt( chisquare/N )"},
         {133, "status", nullptr},
         {149, "&G", nullptr},
         {1, "&Q", nullptr},
         {141, "&H", nullptr},
         {156, "Input", nullptr},
         {128, "", nullptr},
         {-1, "Rows", nullptr},
         {-1, "Cols", nullptr},
         {-1, "alpha", nullptr},
         {-1, "P-value", nullptr},
         {-1, "power", nullptr},
         {-1, "N", nullptr},
         {-1, "ChiSq", nullptr},
         {-1, "Status", nullptr},
         {-1, "Effect Size (w)", nullptr},
     }},
};

// Runs the check once for 3100 and once for 4700, each reported as a separate test.
INSTANTIATE_TEST_SUITE_P(ContingencyDialogs, DialogResourceCheck, ::testing::ValuesIn(kContingencyDialogs));

// Maps each id to its control so the tests need not depend on template order. The pointers refer
// into r.controls, so the map is usable only while the resource lives and its controls stay
// unchanged. If an id occurred twice, the later control would replace the earlier one.
std::map<int, const platform::ControlTemplate *> ById(const platform::DialogResource &r) {
    std::map<int, const platform::ControlTemplate *> byId;
    for (const platform::ControlTemplate &c : r.controls)
        if (c.id != -1) byId[c.id] = &c;
    return byId;
}

// Compares the kind and the four rectangle values separately and without stopping, so one run
// shows each value that differs. The id in the message tells the calls apart; for the frame of
// 3100 it is -1.
void ExpectAt(const platform::ControlTemplate &c, ControlKind kind, platform::DialogRect at) {
    EXPECT_EQ(c.kind, kind) << c.id;
    EXPECT_EQ(c.rect.x, at.x) << c.id;
    EXPECT_EQ(c.rect.y, at.y) << c.id;
    EXPECT_EQ(c.rect.cx, at.cx) << c.id;
    EXPECT_EQ(c.rect.cy, at.cy) << c.id;
}

TEST(ContingencyLayouts, FishersTableHasItsFontItsCellsAndItsResults) {
    const platform::DialogResource *r = ProgramTemplate(3100);
    ASSERT_NE(r, nullptr);
    // EXPECT_STREQ would report a null face merely as a mismatch; the ASSERT ends the test here,
    // before the rest of the layout is compared.
    ASSERT_NE(r->font.face, nullptr);
    EXPECT_STREQ(r->font.face, "System");
    EXPECT_EQ(r->font.points, 10);
    const auto defs = platform::ParseControlDefinitions(r->definitions);
    ASSERT_TRUE(defs.has_value());
    EXPECT_TRUE(defs->hasFontSection);
    // Ids are gathered in the order of the font section and compared after the loop, so a missing,
    // extra or reordered entry fails there, even when the section is empty and the loop body never
    // runs.
    std::vector<int> fontIds;
    for (const platform::FontDefinition &f : defs->fonts) {
        fontIds.push_back(f.id);
        EXPECT_EQ(f.points, 10);
        EXPECT_EQ(f.value, 1);
        EXPECT_EQ(f.face, "System");
    }
    // The buttons 121, 1 and 123 and the group box 128 come first, then one entry that belongs to
    // no control id.
    EXPECT_EQ(fontIds, (std::vector<int>{121, 1, 123, 128, platform::kNoControlId}));

    // Lookups go through at(), which throws for an absent id, so the test fails with an exception
    // instead of following a null pointer as operator[] would give.
    const auto c = ById(*r);
    // Cells 101 and 104 are opposite corners of the 2 x 2 table. They lie 26 apart across and 12
    // down, exactly one cell's width and height, so the four cells touch.
    ExpectAt(*c.at(101), ControlKind::Edit, {12, 18, 26, 12});
    ExpectAt(*c.at(104), ControlKind::Edit, {38, 30, 26, 12});
    ExpectAt(*c.at(109), ControlKind::Result, {68, 44, 26, 12});
    ExpectAt(*c.at(117), ControlKind::Result, {158, 18, 26, 12});
    ExpectAt(*c.at(126), ControlKind::Result, {60, 62, 36, 12});
    ExpectAt(*c.at(125), ControlKind::Result, {136, 76, 37, 12});
    ExpectAt(*c.at(112), ControlKind::Result, {54, 147, 44, 12});
    ExpectAt(*c.at(121), ControlKind::DefaultPushButton, {141, 104, 24, 14});
    ExpectAt(*c.at(1), ControlKind::PushButton, {141, 120, 24, 14});
    ExpectAt(*c.at(123), ControlKind::PushButton, {141, 136, 24, 14});
    // Spans x 7 to 103 and y 95 to 163, which takes in result 112 at x 54 to 98 and y 147 to 159.
    ExpectAt(*c.at(128), ControlKind::GroupBox, {7, 95, 96, 68});
    // The frame has id -1 and is not in the map, so it is taken as the last control; a control
    // appended to the template would break this line. It spans x 137 to 169 and y 99 to 155,
    // around the three buttons checked above.
    ExpectAt(r->controls.back(), ControlKind::BlackFrame, {137, 99, 32, 56});
}

TEST(ContingencyLayouts, TheTableIsASixBySixGridAndQuitIsTheDefault) {
    const platform::DialogResource *r = ProgramTemplate(4700);
    ASSERT_NE(r, nullptr);
    // This template names no font, in contrast to 3100.
    EXPECT_EQ(r->font.face, nullptr);
    // The ids do not follow the grid: the first row jumps from 140 to 143, and 113 sits in the
    // last row. They cannot be computed from row and column, so they are listed, in the same order
    // as the first 36 controls of 4700 in the array above.
    const int grid[6][6] = {{136, 137, 138, 139, 140, 143},
                            {144, 145, 108, 109, 110, 111},
                            {112, 114, 115, 116, 117, 118},
                            {119, 120, 146, 150, 132, 135},
                            {101, 102, 103, 104, 105, 106},
                            {107, 113, 121, 122, 123, 130}};
    // Row tops are 17, 16, 15, 16 and 15 units apart and column starts 28 to 30, so both are
    // written out instead of derived from a fixed step.
    const int ys[6] = {15, 32, 48, 63, 79, 94};
    const int xs[6] = {17, 46, 75, 103, 133, 162};
    const auto c = ById(*r);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) ExpectAt(*c.at(grid[i][j]), ControlKind::Edit, {xs[j], ys[i], 27, 14});
    ExpectAt(*c.at(153), ControlKind::Edit, {46, 112, 27, 14});
    ExpectAt(*c.at(155), ControlKind::Edit, {97, 112, 33, 14});
    ExpectAt(*c.at(124), ControlKind::Edit, {162, 112, 27, 14});
    ExpectAt(*c.at(125), ControlKind::CheckBox, {16, 129, 112, 10});
    ExpectAt(*c.at(129), ControlKind::Result, {37, 149, 26, 14});
    ExpectAt(*c.at(147), ControlKind::Result, {190, 149, 42, 14});
    ExpectAt(*c.at(151), ControlKind::Result, {118, 167, 48, 14});
    ExpectAt(*c.at(133), ControlKind::Status, {6, 183, 228, 34});
    // Tests the one bit, so other flags on the status control do not matter here.
    EXPECT_TRUE(c.at(133)->flags & platform::kMultiline);
    ExpectAt(*c.at(149), ControlKind::PushButton, {209, 11, 19, 14});
    // The default style is on control 1 here and not on 149; in 3100 it is on 121.
    ExpectAt(*c.at(1), ControlKind::DefaultPushButton, {209, 29, 19, 14});
    ExpectAt(*c.at(141), ControlKind::PushButton, {209, 46, 19, 14});
    // Spans x 5 to 196 and y 4 to 144, so it encloses the grid, whose last cell ends at 189 and
    // 108, and the check box, which ends at y 139.
    ExpectAt(*c.at(156), ControlKind::GroupBox, {5, 4, 191, 140});
    ExpectAt(*c.at(128), ControlKind::GroupBox, {204, 5, 29, 61});
}

}  // namespace
}  // namespace kelvor
