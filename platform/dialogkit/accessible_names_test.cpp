#include "platform/dialogkit/accessible_names.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

using K = ControlKind;

// The names of the controls with an id, by id.
std::map<int, std::string> NamesById(std::span<const ControlTemplate> controls) {
    const std::vector<std::string> names = AccessibleNames(controls);
    std::map<int, std::string> byId;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id != -1) byId[controls[i].id] = names[i];
    return byId;
}

TEST(ReadableText, DropsMnemonicMarkersAndATrailingColonAndJoinsLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"&g", "g"},
        {"&Quit", "Quit"},
        {"a&&b", "a&b"},
        {"Status:", "Status"},
        {"Columns-K", "Columns-K"},
        {"Effect Size (w)", "Effect Size (w)"},
        {"Power \n (1-beta)", "Power (1-beta)"},
        {"TTest  1 Sample  ", "TTest  1 Sample"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto &[text, plain] : cases) EXPECT_EQ(ReadableText(text), plain) << (text ? text : "(null)");
}

// Labels follow their edits in template order, and "&g" is no mnemonic for the edit beside it:
// the pairing goes by the rectangles.
TEST(AccessibleNames, AnEditIsNamedByTheLabelLeftOfItOnItsRow) {
    const ControlTemplate controls[] = {
        {101, K::Edit, 0, "&H", {25, 8, 57, 12}},
        {102, K::Edit, 0, "&H", {25, 24, 57, 12}},
        {103, K::Edit, 0, "&H", {25, 41, 57, 12}},
        {104, K::Result, 0, "", {25, 55, 57, 12}},
        {-1, K::Label, kGroup, "prob", {3, 57, 16, 8}},
        {-1, K::Label, kGroup, "&g", {3, 10, 16, 8}},
        {105, K::DefaultPushButton, 0, "&go", {86, 8, 16, 11}},
        {1, K::PushButton, 0, "&Q", {86, 24, 16, 11}},
        {-1, K::Label, kGroup, "a", {3, 25, 18, 9}},
        {-1, K::Label, kGroup, "b", {3, 42, 16, 8}},
        {107, K::PushButton, 0, "&H", {86, 40, 16, 12}},
    };
    const std::map<int, std::string> want = {
        {101, "g"}, {102, "a"}, {103, "b"}, {104, "prob"}, {105, "go"}, {1, "Q"}, {107, "H"}};
    EXPECT_EQ(NamesById(controls), want);
    const std::vector<std::string> names = AccessibleNames(controls);
    EXPECT_EQ(names[5], "g");  // a label is named by its own text
}

// Several fields in a row: each takes the nearest label on its left, and a drop-down list and
// radio buttons are named like the rest.
TEST(AccessibleNames, FieldsAndLabelsTakeTurnsInARow) {
    const ControlTemplate controls[] = {
        {181, K::Edit, 0, "3", {44, 142, 26, 12}},
        {182, K::Edit, 0, "0.05", {94, 142, 26, 12}},
        {183, K::ComboBox, 0, "", {146, 142, 34, 38}},
        {-1, K::Label, 0, "Columns-K", {4, 142, 38, 8}},
        {-1, K::Label, 0, "alpha", {72, 142, 20, 8}},
        {-1, K::Label, 0, "Sides", {123, 142, 20, 8}},
        {-1, K::GroupBox, kGroup, "Solve for", {200, 100, 60, 40}},
        {111, K::RadioButton, kGroup, "&Power", {204, 110, 40, 10}},
        {112, K::RadioButton, 0, "N", {204, 122, 40, 10}},
        {120, K::CheckBox, kGroup, "Use &Likelihood Ratio Statistic", {16, 129, 112, 10}},
        {147, K::ComboList, 0, "", {152, 41, 51, 28}},
        {-1, K::Label, 0, "Find?", {123, 40, 25, 8}},
        {146, K::Edit, 0, "", {34, 40, 26, 13}},
        {-1, K::Label, kRight, "k", {4, 41, 26, 8}},
    };
    const std::map<int, std::string> want = {
        {181, "Columns-K"},
        {182, "alpha"},
        {183, "Sides"},
        {111, "Power"},
        {112, "N"},
        {120, "Use Likelihood Ratio Statistic"},
        {147, "Find?"},
        {146, "k"},
    };
    EXPECT_EQ(NamesById(controls), want);
}

// A drop-down's template height takes in its list, which is closed as the dialog opens: the list
// is named by the label of the row its box stands in, and the rows its list would cover keep
// their own names.
TEST(AccessibleNames, ADropDownIsNamedOnTheRowOfItsClosedBox) {
    const ControlTemplate controls[] = {
        {103, K::Edit, 0, "", {44, 46, 40, 12}},
        {106, K::ComboBox, 0, "", {124, 45, 38, 42}},
        {107, K::Result, 0, "", {46, 80, 38, 12}},
        {108, K::Result, 0, "", {144, 80, 38, 12}},
        {-1, K::Label, 0, "N", {14, 48, 26, 8}},
        {-1, K::Label, 0, "Sides", {90, 46, 32, 8}},
        {-1, K::Label, 0, "Z test", {14, 82, 30, 8}},
        {-1, K::Label, 0, "Std Error ", {108, 82, 34, 8}},
    };
    const std::map<int, std::string> want = {{103, "N"}, {106, "Sides"}, {107, "Z test"}, {108, "Std Error"}};
    EXPECT_EQ(NamesById(controls), want);
}

// A grid with row labels and a caption above each column.
TEST(AccessibleNames, GridCellsAreNamedByTheirRowAndColumnHeadings) {
    std::vector<ControlTemplate> controls;
    const char *captions[] = {"1", "2", "3"};
    for (int j = 0; j < 3; ++j) controls.push_back({-1, K::Label, kCentre, captions[j], {44 + 26 * j, 13, 26, 8}});
    const char *rows[] = {"Ref Dist", "Alt Dist"};
    for (int i = 0; i < 2; ++i) {
        controls.push_back({-1, K::Label, 0, rows[i], {4, 28 + 12 * i, 36, 8}});
        for (int j = 0; j < 3; ++j)
            controls.push_back({101 + 10 * i + j, K::Edit, 0, "", {44 + 26 * j, 28 + 12 * i, 26, 12}});
    }
    controls.push_back({-1, K::Label, 0, "Status:", {4, 64, 30, 8}});
    controls.push_back({187, K::Result, 0, "", {44, 64, 236, 12}});
    const std::map<int, std::string> names = NamesById(controls);
    EXPECT_EQ(names.at(101), "Ref Dist, 1");
    EXPECT_EQ(names.at(103), "Ref Dist, 3");
    EXPECT_EQ(names.at(112), "Alt Dist, 2");
    EXPECT_EQ(names.at(187), "Status");  // alone on its row: its label's, not a cell's
}

// A grid without headings (cells only), and row labels without column captions.
TEST(AccessibleNames, GridCellsWithoutHeadingsAreNamedByTheirPlace) {
    std::vector<ControlTemplate> controls;
    const int ys[] = {15, 32, 48};
    const int xs[] = {17, 46, 75};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) controls.push_back({200 + 10 * i + j, K::Edit, 0, "Edit", {xs[j], ys[i], 27, 14}});
    controls.push_back({-1, K::GroupBox, 0, "Input", {5, 4, 191, 140}});
    controls.push_back({-1, K::Label, 0, "Rows", {17, 112, 20, 8}});
    controls.push_back({153, K::Edit, 0, "rows", {46, 112, 27, 14}});
    controls.push_back({-1, K::Label, 0, "Cols", {75, 112, 20, 8}});
    controls.push_back({155, K::Edit, 0, "cols", {97, 112, 33, 14}});
    controls.push_back({-1, K::Label, 0, "Status", {6, 170, 30, 8}});
    controls.push_back({133, K::Status, kMultiline, "status", {6, 183, 228, 34}});
    // Row labels without column captions.
    controls.push_back({-1, K::Label, 0, "O(x)", {4, 240, 20, 8}});
    for (int j = 0; j < 3; ++j) controls.push_back({300 + j, K::Edit, 0, "", {30 + 24 * j, 240, 22, 12}});
    const std::map<int, std::string> names = NamesById(controls);
    EXPECT_EQ(names.at(200), "row 1, column 1");
    EXPECT_EQ(names.at(212), "row 2, column 3");
    EXPECT_EQ(names.at(221), "row 3, column 2");
    EXPECT_EQ(names.at(153), "Rows");
    EXPECT_EQ(names.at(155), "Cols");
    EXPECT_EQ(names.at(133), "Status");  // the label above it
    EXPECT_EQ(names.at(300), "O(x), column 1");
    EXPECT_EQ(names.at(302), "O(x), column 3");
}

// A label reads for the field right of it, not for one further along its row behind another
// field: fields apart with room between them are a form, not a grid. Two fields under one
// heading are both named by it; a status line under the form, with no label of its own, is the
// status line, not the row label or heading that happens to stand above it.
TEST(AccessibleNames, AFieldBehindAnotherIsNotNamedByTheRowLabelBeforeBoth) {
    const ControlTemplate controls[] = {
        {109, K::Result, 0, "power", {136, 138, 38, 12}},
        {136, K::Status, kMultiline, "Status Bar", {3, 177, 226, 20}},
        {137, K::Result, 0, "lci", {188, 138, 38, 12}},
        {138, K::Result, 0, "uci", {188, 156, 38, 12}},
        {139, K::Result, 0, "delta", {136, 156, 38, 12}},
        {-1, K::Label, 0, "P-value", {6, 156, 30, 8}},
        {110, K::Result, 0, "pvalue", {38, 154, 38, 12}},
        {-1, K::Label, 0, "Power for HA: p1-p2 !=,<,> c", {36, 140, 98, 8}},
        {-1, K::Label, 0, "Delta", {112, 158, 22, 8}},
        {-1, K::Label, 0, "Confidence Interval", {186, 119, 48, 16}},
    };
    const std::map<int, std::string> want = {
        {109, "Power for HA: p1-p2 !=,<,> c"},
        {136, "Status line"},
        {137, "Confidence Interval"},
        {138, "Confidence Interval"},
        {139, "Delta"},
        {110, "P-value"},
    };
    EXPECT_EQ(NamesById(controls), want);
}

// Fields side by side after a field of the row's own label, under a heading of theirs, are no
// grid; a status line that shares the rows of the inputs left of it reads none of their labels.
TEST(AccessibleNames, FieldsSideBySideWithoutARowLabelOfTheirOwnTakeTheirHeading) {
    const ControlTemplate controls[] = {
        {105, K::Edit, 0, "0.05alpha", {125, 29, 40, 12}},
        {138, K::Status, kMultiline | kDisabled, "Status bar", {176, 8, 126, 72}},
        {108, K::Result, 0, "alpha", {157, 126, 37, 12}},
        {139, K::Result, 0, "lcv", {210, 127, 37, 12}},
        {140, K::Result, 0, "ucv", {249, 127, 37, 12}},
        {143, K::Result, 0, "testa1", {210, 163, 37, 12}},
        {144, K::Result, 0, "testa2", {249, 163, 37, 12}},
        {137, K::Result, 0, "uci", {157, 163, 37, 12}},
        {-1, K::Label, 0, "Alpha", {92, 30, 30, 10}},
        {-1, K::Label, 0, "Upper 1-alpha confidence limit", {49, 162, 102, 12}},
        {-1, K::Label, 0, "Critical Values", {209, 113, 79, 12}},
        {-1, K::Label, 0, "Rejection values if x is on a critical value", {209, 144, 77, 15}},
        {-1, K::Label, 0, "Actual Alpha", {109, 126, 41, 14}},
    };
    const std::map<int, std::string> want = {
        {105, "Alpha"},
        {138, "Status line"},
        {108, "Actual Alpha"},
        {139, "Critical Values"},
        {140, "Critical Values"},
        {143, "Rejection values if x is on a critical value"},
        {144, "Rejection values if x is on a critical value"},
        {137, "Upper 1-alpha confidence limit"},
    };
    EXPECT_EQ(NamesById(controls), want);
}

// Blocks of cells stacked without row labels are a grid by place; a heading over several of its
// columns is no column caption.
TEST(AccessibleNames, AHeadingOverSeveralColumnsIsNoColumnCaption) {
    std::vector<ControlTemplate> controls = {
        {-1, K::Label, 0, "Cell Frequencies", {10, 6, 64, 8}},
        {-1, K::Label, 0, "Proportions", {102, 6, 50, 8}},
    };
    const int xs[] = {12, 38, 68, 102, 128};
    const int ys[] = {18, 30, 44};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j) controls.push_back({500 + 10 * i + j, K::Edit, 0, "", {xs[j], ys[i], 26, 12}});
    const std::map<int, std::string> names = NamesById(controls);
    EXPECT_EQ(names.at(500), "row 1, column 1");
    EXPECT_EQ(names.at(501), "row 1, column 2");
    EXPECT_EQ(names.at(503), "row 1, column 4");
    EXPECT_EQ(names.at(524), "row 3, column 5");
}

// The label a screen reader hears with a field: one that names that field alone.
TEST(NamingLabels, AreTheLabelsThatNameOneFieldAlone) {
    const ControlTemplate controls[] = {
        {-1, K::Label, 0, "Sides", {90, 46, 32, 8}},
        {106, K::ComboBox, 0, "", {124, 45, 38, 42}},
        {-1, K::Label, 0, "Confidence Interval", {186, 119, 48, 16}},
        {137, K::Result, 0, "", {188, 138, 38, 12}},
        {138, K::Result, 0, "", {188, 156, 38, 12}},
        {-1, K::Label, 0, "Ref", {4, 200, 24, 8}},
        {101, K::Edit, 0, "", {30, 200, 24, 12}},
        {102, K::Edit, 0, "", {54, 200, 24, 12}},
        {150, K::Status, kMultiline, "", {3, 230, 226, 20}},
    };
    const std::vector<int> want = {-1, 0, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(NamingLabels(controls), want);
}

}  // namespace
}  // namespace platform
