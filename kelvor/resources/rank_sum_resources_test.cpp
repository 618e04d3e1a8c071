// The templates of the rank-sum dialogs (3300 the simulated power, 3400 the test) against their
// documented tables: both are grids of ten columns of edits, one row per line of the table, so
// the expected controls are built row by row from the tables' columns and rows.
#include "kelvor/resources/resource_check.h"

#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/dialog_template.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kelvor {
namespace {

using platform::ControlKind;
using platform::DialogRect;

// Each dialog is described once, by a function that fills a Grid, and that description serves two
// checks. The list of controls goes to the shared DialogResourceCheck, which compares ids, texts
// and help lines in template order. The maps of places go to the RankSumLayouts tests, which
// compare kind, rectangle and flags. The grids are built during static initialisation, before the
// dialog rows that copy from them.
constexpr int kColumns = 10;

// A control's expected kind, rectangle and flags. The flags must match exactly, so leaving them
// out demands a control with none set.
struct Placed {
    ControlKind kind;
    DialogRect rect;
    std::uint32_t flags = 0;
};

// What each template must hold: its controls in template order, and the kind and place of each.
struct Grid {
    // The order of the calls that fill the grid becomes the order expected of the template.
    std::vector<ExpectedControl> controls;
    std::map<int, Placed> placed;          // the controls with an id
    std::map<std::string, Placed> labels;  // the others, by their text (frames by their place)

    // The text is also the key, so two labels of one grid may not share a text: the second would
    // replace the first in the map, and the final count of controls would no longer agree.
    void Label(const char *text, DialogRect rect, std::uint32_t flags = 0) {
        controls.push_back({-1, text, nullptr});
        labels[text] = {ControlKind::Label, rect, flags};
    }
    // There is no parameter for flags, so a control with an id is expected to have none.
    void Control(int id, ControlKind kind, const char *text, const char *helpLine, DialogRect rect) {
        controls.push_back({id, text, helpLine});
        placed[id] = {kind, rect};
    }
    // Frames have no text to tell them apart, so the key is built from the position: the frame in
    // PowerGrid becomes "frame at 196,142". The layout test builds its key in the same form, and
    // the two must change together.
    void Frame(DialogRect rect) {
        controls.push_back({-1, "", nullptr});
        labels["frame at " + std::to_string(rect.x) + "," + std::to_string(rect.y)] = {ControlKind::BlackFrame, rect};
    }
};

const char *const kColumnCaptions[kColumns] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// One line of the simulation's table, spread over ten edits.
struct PowerRow {
    const char *label;
    int y;
    // Column j gets the id firstId + j, so the "Power" row runs from 131 to 140.
    int firstId;
    // The initial text of all ten edits in the row, not just of the first.
    const char *text;
    // Expected on the first edit alone; the other nine must have no help line.
    const char *helpLine;
    bool output;  // the first edit is read-only
};

// The first ids lie ten apart, which is just enough for ten columns: the rows fill 101 to 180, and
// the single controls below start at 181.
const PowerRow kPowerRows[] = {
    {"Ref Dist", 28, 101, "", "Reference distribution probability row", false},
    {"Alt Dist", 40, 111, "", "Alternative distribution row", false},
    {"Lower CI", 58, 121, "", "Lower 95% confidence limit on power", true},
    {"Power", 70, 131, "", "estimate of power", true},
    {"Upper Ci", 82, 141, "", "upper 95% confidence limit for power", true},
    {"N Ref", 98, 151, "", "Number of observations in the reference distribution", false},
    {"N Alt", 110, 161, "", "Number of observations in the Alternative distribution", false},
    {"Tables", 126, 171, "500", "Number of tables to generate", false},
};

Grid PowerGrid() {
    Grid g;
    // Captions use the same x formula as the edits, which keeps them above their columns. The
    // tenth starts at 44 + 26 * 9 = 278 and ends at 304, within the dialog's width of 311.
    for (int j = 0; j < kColumns; ++j) g.Label(kColumnCaptions[j], {44 + 26 * j, 13, 26, 8}, platform::kCentre);
    for (const PowerRow &row : kPowerRows) {
        g.Label(row.label, {4, row.y, 38, 8});
        for (int j = 0; j < kColumns; ++j) {
            // In an output row just the first column is a result field. So 121, 131 and 141 are
            // results, while 122 to 130 are edits.
            const ControlKind kind = row.output && j == 0 ? ControlKind::Result : ControlKind::Edit;
            g.Control(row.firstId + j, kind, row.text, j == 0 ? row.helpLine : nullptr, {44 + 26 * j, row.y, 26, 12});
        }
    }
    g.Label("Columns-K", {4, 142, 38, 8});
    g.Control(181, ControlKind::Edit, "3", "number of columns in the 2xk table", {44, 142, 26, 12});
    g.Label("alpha", {72, 142, 20, 8});
    g.Control(182, ControlKind::Edit, "0.05", "type I error probability", {94, 142, 26, 12});
    g.Label("Sides", {123, 142, 21, 8});
    // The height of 38 includes the opened list. The layout test here compares template heights as
    // they stand, without reducing them to the closed size.
    g.Control(183, ControlKind::ComboBox, "", "Left, right, or two tailed test", {146, 142, 34, 38});
    g.Frame({196, 142, 85, 20});
    g.Control(184, ControlKind::DefaultPushButton, "&Go", nullptr, {202, 145, 22, 14});
    g.Control(1, ControlKind::PushButton, "&Q", nullptr, {230, 145, 20, 14});
    g.Control(186, ControlKind::PushButton, "&H", nullptr, {256, 145, 20, 14});
    g.Label("Status:", {4, 164, 38, 8});
    g.Control(187,
              ControlKind::Result,
              "Input number of columns, probs, n's, and numbers of tables to generate.",
              nullptr,
              {44, 164, 236, 12});
    return g;
}

Grid TestGrid() {
    Grid g;
    // No centring flag is passed, unlike in the simulation's grid, so these captions must have no
    // flags at all.
    for (int j = 0; j < kColumns; ++j) g.Label(kColumnCaptions[j], {30 + 24 * j, 2, 24, 8});
    g.Label("N's", {276, 2, 24, 8});
    // A row here has one more edit than the ten columns, and nId is its id. It lies outside the
    // run that starts at firstId: 101 to 110 and then 121 for "Ref", 111 to 120 and then 122 for
    // "Alt".
    const struct {
        const char *label;
        int y;
        int firstId;
        int nId;
        const char *helpLine;
    } rows[] = {
        {"Ref", 14, 101, 121, "Reference distribution probabilities or sample size"},
        {"Alt", 26, 111, 122, "alternative distribution probabilities or sample sizes"},
    };
    for (const auto &row : rows) {
        g.Label(row.label, {4, row.y, 24, 8});
        for (int j = 0; j < kColumns; ++j)
            g.Control(
                row.firstId + j, ControlKind::Edit, "", j == 0 ? row.helpLine : nullptr, {30 + 24 * j, row.y, 24, 12});
        // Added after the ten edits because the template has it there. Column ten ends at 30 + 24
        // * 9 + 24 = 270, which leaves the N column at 276 clear of it.
        g.Control(row.nId, ControlKind::Edit, "", nullptr, {276, row.y, 24, 12});
    }
    g.Label("k", {4, 44, 24, 8});
    g.Control(123, ControlKind::Edit, "3", "number of columns in 2xk table", {30, 44, 24, 12});
    g.Label("Sides", {55, 44, 22, 8});
    g.Control(124, ControlKind::ComboBox, "", "Left, right, or two-tailed test", {78, 44, 34, 42});
    g.Label("Values", {117, 45, 28, 8});
    g.Control(125, ControlKind::ComboBox, "", "distributions are probabilities or sample sizes", {146, 44, 36, 33});
    g.Frame({214, 43, 58, 22});
    g.Control(126, ControlKind::DefaultPushButton, "&Go", nullptr, {218, 47, 14, 14});
    g.Control(1, ControlKind::PushButton, "&Q", nullptr, {236, 47, 14, 14});
    g.Control(128, ControlKind::PushButton, "&H", nullptr, {254, 47, 14, 14});
    g.Label("W", {4, 60, 24, 8});
    g.Control(129, ControlKind::Result, "", "test statistic", {30, 60, 32, 12});
    g.Label("pvalue", {78, 60, 28, 8});
    g.Control(130, ControlKind::Result, "", "probability of a more extreme value of the statistic", {108, 60, 32, 12});
    g.Label("Status:", {4, 74, 24, 8});
    g.Control(
        131, ControlKind::Result, "Enter k, reference and alternative distributions.", nullptr, {30, 74, 242, 12});
    // The second frame of this grid, round the title label. Its different position gives it a key
    // of its own.
    g.Frame({86, 88, 136, 20});
    g.Label("Wilcoxon Rank Sum Test in 2xk Tables", {91, 93, 128, 10});
    return g;
}

struct RankSumTemplate {
    int id;
    Grid grid;
};

// The order matters, since the dialog rows below pick the grids by index. This array also has to
// be defined before them, because they copy its control lists while they are initialised.
const RankSumTemplate kTemplates[] = {{3300, PowerGrid()}, {3400, TestGrid()}};

const ExpectedDialog kRankSumDialogs[] = {
    {3300,
     "Power Function for Wilcoxon Rank Sum in 2xK Tables",
     0x90cf0000,
     {3, 15, 311, 193},
     true,
     kTemplates[0].grid.controls},
    {3400, "Wilcoxon 2xk Test", 0x90cf0000, {12, 19, 308, 114}, true, kTemplates[1].grid.controls},
};

INSTANTIATE_TEST_SUITE_P(RankSum, DialogResourceCheck, ::testing::ValuesIn(kRankSumDialogs));

// These are EXPECT checks, so one call reports each property that differs, and the test goes on to
// the next control.
void ExpectPlaced(const platform::ControlTemplate &c, const Placed &want, const std::string &what) {
    EXPECT_EQ(c.kind, want.kind) << what;
    EXPECT_EQ(c.flags, want.flags) << what;
    EXPECT_EQ(c.rect.x, want.rect.x) << what;
    EXPECT_EQ(c.rect.y, want.rect.y) << what;
    EXPECT_EQ(c.rect.cx, want.rect.cx) << what;
    EXPECT_EQ(c.rect.cy, want.rect.cy) << what;
}

TEST(RankSumLayouts, EveryControlHasItsKindPlaceAndStyle) {
    for (const RankSumTemplate &t : kTemplates) {
        const platform::DialogResource *r = ProgramTemplate(t.id);
        ASSERT_NE(r, nullptr) << t.id;
        std::size_t checked = 0;
        for (const platform::ControlTemplate &c : r->controls) {
            const std::string what = std::to_string(t.id) + " control " + std::to_string(c.id) + " \"" + c.text + "\"";
            if (c.id != -1) {
                // Ends the test before at() could throw for an id the grid does not know.
                ASSERT_TRUE(t.grid.placed.count(c.id)) << what;
                ExpectPlaced(c, t.grid.placed.at(c.id), what);
            } else {
                // Has to give the same key as Label and Frame did: the text for a label, the
                // position for a frame.
                const std::string key = c.kind == ControlKind::BlackFrame
                                            ? "frame at " + std::to_string(c.rect.x) + "," + std::to_string(c.rect.y)
                                            : c.text;
                ASSERT_TRUE(t.grid.labels.count(key)) << what;
                ExpectPlaced(c, t.grid.labels.at(key), what);
            }
            ++checked;
        }
        // The loop goes over the template, so it cannot notice a control that the template lacks;
        // the count does. For 3300 the grid holds 87 controls with an id and 23 labels and frames,
        // so 110 must have been checked; for 3400 it is 31 and 22, so 53.
        EXPECT_EQ(checked, t.grid.placed.size() + t.grid.labels.size()) << t.id;
    }
}

// The test's control definitions carry a font section without entries; the simulation's none.
TEST(RankSumLayouts, OnlyTheTestCarriesAnEmptyFontSection) {
    for (const auto &[id, fontSection] : {std::pair{3300, false}, std::pair{3400, true}}) {
        const platform::DialogResource *r = ProgramTemplate(id);
        ASSERT_NE(r, nullptr) << id;
        const auto defs = platform::ParseControlDefinitions(r->definitions);
        ASSERT_TRUE(defs.has_value()) << id;
        // The flag is compared apart from the font list, because the list is empty in both
        // templates and could not tell them apart.
        EXPECT_EQ(defs->hasFontSection, fontSection) << id;
        EXPECT_TRUE(defs->fonts.empty()) << id;
    }
}

}  // namespace
}  // namespace kelvor
