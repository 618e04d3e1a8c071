// Template 4600 (the goodness-of-fit dialog) against its table: caption, style and place, the
// texts and help lines of every control, the three rows of ten at their heights, and the kind of
// each control with an id.
#include "kelvor/resources/resource_check.h"

#include "platform/dialogkit/dialog_template.h"

#include <array>
#include <map>

namespace kelvor {
namespace {

using platform::ControlKind;

// Ids in column order, left to right. They are not consecutive (140 is followed by 143, 145 by
// 108), so the order here is what both the text table and the layout test rely on.
constexpr std::array<int, 10> kBins = {136, 137, 138, 139, 140, 143, 144, 145, 108, 109};
// Id 113 is skipped because it belongs to the row of expected values. The three arrays share no
// id, which the lookup by id in the layout test needs.
constexpr std::array<int, 10> kObserved = {110, 111, 112, 114, 115, 116, 117, 118, 119, 120};
constexpr std::array<int, 10> kExpected = {101, 102, 103, 104, 105, 106, 107, 113, 121, 122};

// Each row: its label, then its ten edits, the first with the row's help line.
void AddRow(std::vector<ExpectedControl> &controls,
            int label,
            const char *text,
            const std::array<int, 10> &ids,
            const char *help) {
    // Adds eleven entries in all, label first, matching the order in which ExpectedDialog lists
    // the controls.
    controls.push_back({label, text, nullptr});
    // The nine edits after the first are expected to have no help line, not merely left unchecked.
    for (int id : ids) controls.push_back({id, "", id == ids.front() ? help : nullptr});
}

// Built by a function because the three rows are generated: 3 x 11 entries from AddRow, then the
// 23 written out, 56 in all.
ExpectedDialog Goodfit() {
    ExpectedDialog d{4600, "Chi Square Goodness of fit", 0x90cf0000, {2, 20, 266, 152}, true, {}};
    AddRow(d.controls, 126, "x", kBins, "Bin Value");
    AddRow(d.controls, 127, "O(x)", kObserved, "Observed frequency in this bin");
    AddRow(d.controls, 161, "E(x)", kExpected, "Expected frequency in Bin");
    const std::vector<ExpectedControl> rest = {
        {157, "K", nullptr},
        {146, "", "Number of Bins"},
        {158, "Fit to", nullptr},
        {147, "", nullptr},
        {148, "alpha", nullptr},
        {123, "", "Type 1 error rate for used in power calculation"},
        {141, "Input Expected Values", "Input the Expected values directly, rather than calculate them."},
        {125, "", nullptr},
        {156, "&G", nullptr},
        {1, "&Q", nullptr},
        {149, "&H", nullptr},
        {159, "pval", nullptr},
        {150, "", "Probability of a more extreme value of the test statistic"},
        {160, "power", nullptr},
        {132, "", "Size of the critical region under the alternative that distribution does not fit the data"},
        {151, "N", nullptr},
        {130, "", "Number of Observations"},
        {152, "ChiSq", nullptr},
        {153, "", "Chi Square Test Statistic"},
        {154, "Effect Size (w)", nullptr},
        {155, "", "Effect Size  w = sqrt(ChiSq/N)"},
        {134, "Status", nullptr},
        {135, "", nullptr},
    };
    d.controls.insert(d.controls.end(), rest.begin(), rest.end());
    return d;
}

INSTANTIATE_TEST_SUITE_P(Fit, DialogResourceCheck, ::testing::Values(Goodfit()));

// Checks geometry by rule instead of by a full table: row heights, no overlap between columns, and
// nothing beyond the dialog's edges.
TEST(FitLayout, TheRowsOfTenAtTheirHeightsAndEachControlOfItsKind) {
    const platform::DialogResource *r = ProgramTemplate(4600);
    ASSERT_NE(r, nullptr);
    // Controls with id -1 are left out, since several may share it and the map keeps one control
    // per id.
    std::map<int, const platform::ControlTemplate *> byId;
    for (const platform::ControlTemplate &c : r->controls)
        if (c.id != -1) byId[c.id] = &c;
    const std::pair<const std::array<int, 10> *, int> rows[] = {{&kBins, 16}, {&kObserved, 30}, {&kExpected, 44}};
    for (const auto &[ids, y] : rows) {
        // Starts at -1 so that a first column at x = 0 would still pass the strict comparison.
        int left = -1;
        for (int id : *ids) {
            // at() throws when the template lacks the id, which ends the test as a failure instead
            // of dereferencing a null pointer.
            const platform::ControlTemplate &c = *byId.at(id);
            EXPECT_EQ(c.kind, ControlKind::Edit) << id;
            EXPECT_EQ(c.rect.y, y) << id;
            EXPECT_GT(c.rect.x, left) << id << " lies left of the column before it";
            EXPECT_LE(c.rect.x + c.rect.cx, r->rect.cx) << id;
            // The last unit the edit covers, so columns may touch but not overlap: an edit at 34
            // that is 26 wide gives 59, and the next may start at 60.
            left = c.rect.x + c.rect.cx - 1;
        }
    }
    const std::pair<int, ControlKind> kinds[] = {
        {146, ControlKind::Edit},
        {147, ControlKind::ComboList},
        {123, ControlKind::Edit},
        {141, ControlKind::CheckBox},
        {156, ControlKind::PushButton},
        {1, ControlKind::DefaultPushButton},
        {149, ControlKind::PushButton},
        {125, ControlKind::GroupBox},
        {150, ControlKind::Result},
        {132, ControlKind::Result},
        {130, ControlKind::Result},
        {153, ControlKind::Result},
        {155, ControlKind::Result},
        {135, ControlKind::Status},
    };
    for (const auto &[id, kind] : kinds) EXPECT_EQ(byId.at(id)->kind, kind) << id;
    EXPECT_EQ(byId.at(135)->flags & platform::kMultiline, platform::kMultiline);
    for (const platform::ControlTemplate &c : r->controls) {
        EXPECT_LE(c.rect.x + c.rect.cx, r->rect.cx) << c.id;
        // A ComboList counts as 12 high whatever its cy says, so a larger cy does not fail the
        // bound. Controls with id -1 are included here.
        EXPECT_LE(c.rect.y + (c.kind == ControlKind::ComboList ? 12 : c.rect.cy), r->rect.cy) << c.id;
    }
}

}  // namespace
}  // namespace kelvor
