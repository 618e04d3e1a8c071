// The kinds, places and styles of the controls of the twenty continuous distribution templates.
// Sizes not given are the grid's: edits 57x12, labels 16x8, buttons 16x11 dialog units.
#include "kelvor/resources/resource_check.h"
#include "platform/dialogkit/dialog_template.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvor {
namespace {

using platform::ControlKind;

// Compares the controls of twenty templates, one by one and in template order, with a compact
// table of expected rows. A row's kind stands for three things at once: KindOf turns it into the
// platform's control kind, FlagsOf into the exact flags, and RectOf into the size used where the
// row gives none. The single test walks the table, fetches each template with ProgramTemplate and
// applies the three helpers to each row. A new kind therefore has to be considered in all three.
enum Kind {
    Edit,        // input edit
    EditGroup,   // input edit with the group style
    Result,      // read-only result edit
    Label,       // label with the group style
    PlainLabel,  // label without it
    Default,     // push button with the default-button style
    Button,      // plain push button
};

struct Row {
    // Labels have -1 and so cannot be told apart by id; their position in the list and their
    // coordinates do that.
    int id;
    Kind kind;
    int x, y;
    // Width and height fall back separately, and because 0 means not given, a control whose real
    // size is 0 cannot be described.
    int cx = 0, cy = 0;  // 0: the grid's size for the kind
};

struct Layout {
    int templateId;
    // The order counts, since row i is compared with control i. Labels stand between the buttons
    // in many templates, and sorting or grouping the rows would make the test fail.
    std::vector<Row> rows;  // in template order
};

// The order of the templates themselves does not matter, as each is looked up by its number.
// Within a template, near-identical lists differ in small ways: 200 has its label at y 28 before
// the one at y 10, while 300 has the lower one first too but at 56, so rows should not be copied
// from a neighbour unchecked.
const Layout kLayouts[] = {
    {2900,
     {{101, EditGroup, 26, 10},
      {102, Result, 26, 23},
      {103, Default, 88, 3, 16, 14},
      {-1, Label, 4, 13},
      {-1, Label, 4, 26},
      {1, Button, 88, 18, 16, 12},
      {105, Button, 88, 32, 16, 12}}},
    {100,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 56},
      {-1, Label, 3, 11},
      {-1, Label, 3, 58},
      {105, Default, 86, 9},
      {1, Button, 86, 24},
      {-1, Label, 3, 26, 18, 9},
      {-1, Label, 3, 43},
      {107, Button, 86, 40, 16, 12}}},
    {200,
     {{101, Edit, 24, 9},
      {102, Result, 24, 25},
      {-1, Label, 4, 28},
      {-1, Label, 4, 10},
      {103, Default, 86, 4},
      {1, Button, 86, 17},
      {105, Button, 86, 30, 16, 12}}},
    {300,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 3, 56},
      {-1, Label, 3, 10},
      {105, Default, 86, 9},
      {1, Button, 86, 24},
      {-1, Label, 3, 26, 18, 9},
      {-1, Label, 3, 43},
      {107, Button, 86, 40, 16, 12}}},
    {400,
     {{101, Edit, 25, 6},
      {102, Edit, 25, 22},
      {103, Result, 25, 38},
      {-1, Label, 3, 8},
      {105, Default, 86, 6, 16, 12},
      {1, Button, 86, 22},
      {-1, Label, 3, 24, 18, 9},
      {-1, Label, 3, 41},
      {104, Button, 86, 38, 16, 12}}},
    {500,
     {{101, Edit, 25, 6},
      {102, Edit, 25, 22},
      {103, Result, 25, 38},
      {-1, Label, 3, 40},
      {105, Default, 86, 7},
      {1, Button, 86, 22},
      {-1, Label, 3, 24, 18, 9},
      {-1, Label, 3, 9},
      {104, Button, 86, 38, 16, 12}}},
    {600,
     {{101, Edit, 25, 6},
      {102, Edit, 25, 22},
      {103, Edit, 25, 38},
      {104, Result, 25, 53},
      {-1, Label, 4, 54},
      {-1, Label, 4, 8},
      {105, Default, 86, 7},
      {1, Button, 86, 22},
      {-1, Label, 3, 24, 18, 9},
      {-1, Label, 3, 41},
      {107, Button, 86, 38, 16, 12}}},
    {700,
     {{101, Edit, 25, 6},
      {102, Edit, 25, 22},
      {103, Edit, 25, 38},
      {104, Result, 25, 53},
      {-1, Label, 3, 8},
      {-1, Label, 3, 55},
      {105, Default, 86, 6},
      {1, Button, 86, 22},
      {-1, Label, 3, 24, 18, 9},
      {-1, Label, 3, 41},
      {107, Button, 86, 38, 16, 12}}},
    {800,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Result, 25, 40},
      {-1, Label, 4, 10},
      {105, Default, 86, 8, 16, 12},
      {1, Button, 86, 24},
      {-1, Label, 4, 26, 18, 9},
      {-1, Label, 4, 43},
      {104, Button, 86, 40, 16, 12}}},
    {900,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Result, 25, 40},
      {-1, Label, 4, 42},
      {105, Default, 86, 8},
      {1, Button, 86, 24},
      {-1, Label, 3, 25, 18, 9},
      {-1, Label, 4, 10},
      {104, Button, 86, 40, 16, 12}}},
    {1000,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 3, 56},
      {-1, Label, 3, 10},
      {105, Default, 86, 8},
      {1, Button, 86, 24},
      {-1, Label, 3, 25, 18, 9},
      {-1, Label, 3, 42},
      {107, Button, 86, 41, 16, 10}}},
    {1100,
     {{101, Edit, 25, 9},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 4, 11},
      {-1, Label, 4, 57},
      {105, Default, 103, 15, 16, 14},
      {1, Button, 103, 31, 16, 12},
      {-1, Label, 4, 25, 18, 9},
      {-1, Label, 4, 42},
      {107, Button, 103, 47, 16, 12}}},
    {1200,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 41},
      {104, Result, 25, 55},
      {-1, Label, 3, 57},
      {-1, Label, 3, 10},
      {105, Default, 86, 8},
      {1, Button, 86, 24},
      {-1, Label, 3, 25, 18, 9},
      {-1, Label, 3, 42},
      {107, Button, 86, 40, 16, 12}}},
    {1300,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 3, 10},
      {-1, Label, 3, 57},
      {105, Default, 86, 9},
      {1, Button, 86, 24},
      {-1, Label, 3, 26, 18, 9},
      {-1, Label, 3, 43},
      {107, Button, 86, 40, 16, 12}}},
    // Both the compute and the Quit button carry the default-button style here.
    {1400,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 3, 10},
      {-1, Label, 3, 57},
      {105, Default, 86, 9},
      {1, Default, 86, 24},
      {-1, Label, 3, 26, 18, 9},
      {-1, Label, 3, 43},
      {107, Button, 86, 40, 16, 12}}},
    {1500,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 3, 10},
      {-1, Label, 3, 57},
      {105, Default, 86, 9},
      {1, Button, 86, 24},
      {-1, Label, 3, 26, 18, 9},
      {-1, Label, 3, 43},
      {107, Button, 86, 40, 16, 12}}},
    {1600,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Edit, 25, 55},
      {105, Result, 25, 70},
      {-1, Label, 3, 10},
      {-1, Label, 3, 72},
      {106, Default, 86, 9},
      {1, Button, 86, 24},
      {-1, Label, 3, 26, 18, 9},
      {-1, Label, 3, 43},
      {-1, Label, 3, 57, 17, 9},
      {108, Button, 86, 40, 16, 12}}},
    {1700,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Edit, 25, 55},
      {105, Result, 25, 70},
      {-1, Label, 3, 72},
      {-1, Label, 3, 10},
      {106, Default, 86, 9},
      {1, Button, 86, 24},
      {-1, Label, 3, 26, 18, 9},
      {-1, Label, 3, 43},
      {-1, Label, 3, 57, 17, 9},
      {108, Button, 86, 40, 16, 12}}},
    // The Quit button is the default one; three labels lack the group style.
    {1800,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 3, 10},
      {-1, PlainLabel, 3, 57},
      {105, Button, 86, 9},
      {1, Default, 86, 24},
      {-1, PlainLabel, 3, 26, 18, 9},
      {-1, PlainLabel, 3, 43},
      {107, Button, 86, 40, 16, 12}}},
    {3500,
     {{101, Edit, 25, 8},
      {102, Edit, 25, 24},
      {103, Edit, 25, 40},
      {104, Result, 25, 55},
      {-1, Label, 3, 10},
      {105, Button, 86, 9},
      {1, Default, 86, 24},
      {-1, PlainLabel, 3, 26, 18, 9},
      {-1, PlainLabel, 3, 43},
      {-1, PlainLabel, 3, 56},
      {107, Button, 86, 40, 16, 12}}},
};

// Folds the seven kinds into five platform kinds: the group style is not part of the control kind,
// so EditGroup and Edit give the same answer, as do Label and PlainLabel. That difference is left
// to FlagsOf.
ControlKind KindOf(Kind k) {
    switch (k) {
    case Edit:
    case EditGroup: return ControlKind::Edit;
    case Result: return ControlKind::Result;
    case Label:
    case PlainLabel: return ControlKind::Label;
    case Default: return ControlKind::DefaultPushButton;
    case Button: return ControlKind::PushButton;
    }
    // Reached only by a value without a case above. A kind added to the enum but not to the switch
    // would end up here and be expected as an edit.
    return ControlKind::Edit;
}

// Fills in the sizes a row leaves out. {105, Default, 86, 9} becomes 16 x 11 at 86, 9; {-1, Label,
// 3, 26, 18, 9} keeps its own 18 x 9 in place of 16 x 8.
platform::DialogRect RectOf(const Row &r) {
    // The starting values serve the edits and the results, which have no branch below; a new kind
    // would also get 57 x 12 unless it is given one.
    int cx = 57, cy = 12;
    if (r.kind == Label || r.kind == PlainLabel)
        cx = 16, cy = 8;
    else if (r.kind == Default || r.kind == Button)
        cx = 16, cy = 11;
    // Each dimension is chosen by itself, so a row could give a width and still take the default
    // height.
    return {r.x, r.y, r.cx != 0 ? r.cx : cx, r.cy != 0 ? r.cy : cy};
}

// Group is the only flag a row can ask for; the other kinds expect 0. The default-button style is
// not a flag here but a control kind of its own, which KindOf supplies.
std::uint32_t FlagsOf(Kind k) { return k == EditGroup || k == Label ? platform::kGroup : 0u; }

TEST(ContinuousLayouts, EveryControlHasItsKindPlaceAndStyle) {
    for (const Layout &layout : kLayouts) {
        const platform::DialogResource *r = ProgramTemplate(layout.templateId);
        // An ASSERT failure leaves the whole test, so templates later in the table go unchecked
        // until this one is found.
        ASSERT_NE(r, nullptr) << layout.templateId;
        // Guards the subscript into controls below, and also catches a template with more controls
        // than rows, which the loop alone would pass over.
        ASSERT_EQ(r->controls.size(), layout.rows.size()) << layout.templateId;
        for (std::size_t i = 0; i < layout.rows.size(); ++i) {
            // The comparisons below carry no message, so this trace names the template and the
            // position for them. It lasts for one pass of the loop.
            SCOPED_TRACE(::testing::Message() << "template " << layout.templateId << " control #" << i);
            const Row &want = layout.rows[i];
            const platform::ControlTemplate &got = r->controls[i];
            const platform::DialogRect rect = RectOf(want);
            EXPECT_EQ(got.id, want.id);
            EXPECT_EQ(got.kind, KindOf(want.kind));
            // Equality, not a bit test: a flag beyond the expected one fails, and so does a
            // missing group style.
            EXPECT_EQ(got.flags, FlagsOf(want.kind));
            EXPECT_EQ(got.rect.x, rect.x);
            EXPECT_EQ(got.rect.y, rect.y);
            EXPECT_EQ(got.rect.cx, rect.cx);
            EXPECT_EQ(got.rect.cy, rect.cy);
        }
    }
}

}  // namespace
}  // namespace kelvor
