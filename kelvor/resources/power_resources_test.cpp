// The templates of the power, two-proportion and equivalence dialogs against their tables, and a
// check of their layout: every control inside its dialog, no two controls on top of each other,
// each group box round its controls, the radio buttons in their groups.
#include "kelvor/resources/resource_check.h"

#include "platform/dialogkit/dialog_template.h"

#include <map>
#include <set>

namespace kelvor {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogResource;

// Two kinds of check share this code. The first is a table of expected dialogs, handed row by row
// to DialogResourceCheck, which compares texts, ids, help lines and order. The second is a table
// of layouts, which the PowerLayouts tests walk to compare control kinds, positions, frames and
// radio groups with the compiled templates. The tests get a template through ProgramTemplate,
// which registers the resources before it looks one up. They change no shared data, so they can
// run in any order.
constexpr std::uint32_t kSizable = 0x90cf0000;

// The controls of the t and z templates, with their title, N label, initial N and help lines.
std::vector<ExpectedControl>
TZControls(const char *title, const char *nLabel, const char *n, std::map<int, const char *> help) {
    // A missing id gives nullptr, which the table check reads as a demand that the control has no
    // help line. The count test comes first because operator[] on the map would otherwise insert
    // an entry for the missing id.
    auto line = [&help](int id) { return help.count(id) ? help[id] : nullptr; };
    // The rows follow template order, not id order, since the check pairs row i with control i.
    // That is why 107 and 108 stand before 106, and 113 before 102.
    return {
        {-1, title, nullptr},      {-1, "Type 1 error", nullptr},
        {103, "0.05", line(103)},  {-1, "Power \n (1-beta)", nullptr},
        {104, "0.80", line(104)},  {-1, nLabel, nullptr},
        {105, n, line(105)},       {-1, "Standard Dev", nullptr},
        {107, "1.0", line(107)},   {-1, "Difference to Detect", nullptr},
        {108, "1.0", line(108)},   {-1, "Sides:", nullptr},
        {106, "Left", nullptr},    {113, "Right", nullptr},
        {102, "2-sided", nullptr}, {-1, "Solve for:", nullptr},
        {109, "Power", nullptr},   {110, "N", nullptr},
        {111, "&Go", nullptr},     {1, "&Q", nullptr},
        {114, "&H", nullptr},
    };
}

// 2300 is written out instead of using TZControls because it uses the same ids differently: 106 is
// its &H button, where the t and z templates have the "Left" radio button, and 105 is alpha, where
// they have N. Copying a row between the two shapes needs its ids checked.
const ExpectedDialog kPowerDialogs[] = {
    {1900,
     "Power and N ",
     kSizable,
     {30, 22, 242, 118},
     true,
     TZControls("Power and Sample Size for 2-Sample t-test \n Varrow and Dellit Appendix 10",
                "N per Group",
                "17",
                {{105, "Sample size per group - total sample size is 2*n"}})},
    {2000,
     "Power and N ",
     kSizable,
     {30, 22, 242, 118},
     true,
     TZControls(
         "Power and Sample Size for t-test of Mean = 0 \n Varrow and Dellit Appendix 9", "Sample Size", "10", {})},
    {2100,
     "Power and N ",
     kSizable,
     {30, 22, 242, 118},
     true,
     TZControls("Power and Sample Size for z-test of Mean = 0 ",
                "Sample Size",
                "8",
                {{103, "type 1 error"},
                 {104, "Power"},
                 {105, "sample size"},
                 {107, "Standard deviation "},
                 {108, "size of the difference to detect "}})},
    {2200,
     "Power and N ",
     kSizable,
     {30, 22, 242, 118},
     true,
     TZControls("Power and Sample Size for 2 sample z-test ",
                "N per Group",
                "16",
                {{105, "Sample size per group - Total sample size is 2*n."}})},
    {2300,
     "Power and N ",
     kSizable,
     {30, 22, 242, 118},
     true,
     {
         {-1, "Power and Sample Size for 2 sample P1-P2\n Appendix A3 of Marrick", nullptr},
         {-1, "P1", nullptr},
         {103, "0.95", "group 1 probability"},
         {-1, "P2", nullptr},
         {104, "0.9", "group 2 probability"},
         {-1, "Type I error, alpha", nullptr},
         {105, "0.05", nullptr},
         {-1, "N per Group", nullptr},
         {108, "474", "Sample size per group - Total sample size is 2*n"},
         {-1, "Power, (1-beta)", nullptr},
         {107, "0.8", nullptr},
         {-1, "Solve for:", nullptr},
         {109, "Power", nullptr},
         {110, "N", nullptr},
         {111, "&Go", nullptr},
         {1, "&Q", nullptr},
         {106, "&H", nullptr},
     }},
    {4400,
     "Equivalence of Means",
     kSizable,
     {30, 22, 222, 171},
     true,
     {
         {-1, "Input", nullptr},
         {-1, "A", nullptr},
         {101, "", "Outer Range for Confidence Interval, must be > 0."},
         {-1, "Std", nullptr},
         {102, "", "Standard deviation"},
         {-1, "Level", nullptr},
         {103, "", "Size of confidence interval"},
         {-1, "Coverage Prob", nullptr},
         {104, "", "Probability that the confidence interval falls within A"},
         {-1, "Standard Mean", nullptr},
         {105, "", "Mean of Standard Compound"},
         {-1, "Test Mean", nullptr},
         {106, "", "Mean for Test Compound"},
         {-1, "Groups", nullptr},
         {107, "", "Number of Groups (1 for paired t, 2 for two sample t)"},
         {-1, "Type", nullptr},
         {147, "", nullptr},
         {-1, "", nullptr},
         {156, "&Go", nullptr},
         {1, "&Quit", nullptr},
         {125, "&Help", nullptr},
         {-1, "N", nullptr},
         {108, "", "n per group"},
         {-1, "Status", nullptr},
         {110, "", nullptr},
     }},
    {4500,
     "Equivalence for Proportions",
     kSizable,
     {30, 22, 218, 137},
     true,
     {
         {-1, "Input", nullptr},
         {-1, "A", nullptr},
         {101, "", "Outer Range for Confidence Interval, must be > 0."},
         {-1, "Level", nullptr},
         {103, "", "Size of the confidence interval"},
         {-1, "Coverage Prob", nullptr},
         {104, "", "Probability that the confidence interval falls within A"},
         {-1, "Standard Prop", nullptr},
         {102, "", "Proportion for Standard compound"},
         {-1, "Test Prop", nullptr},
         {105, "", "Proportion for Test Compound"},
         {-1, "Type", nullptr},
         {147, "", nullptr},
         {-1, "", nullptr},
         {156, "&Go", nullptr},
         {1, "&Quit", nullptr},
         {125, "&Help", nullptr},
         {-1, "N", nullptr},
         {108, "", "n per group"},
         {-1, "Status", nullptr},
         {110, "", nullptr},
     }},
};
// The body of the check is the TEST_P in resources_test.cpp. The test library joins it to these
// rows by the fixture name, so that file has to be linked into the same test program.
INSTANTIATE_TEST_SUITE_P(Power, DialogResourceCheck, ::testing::ValuesIn(kPowerDialogs));

// The first match wins, so the id should be a real one: -1 is shared by many labels and would give
// whichever comes first. The result points into the template and is not a copy.
const ControlTemplate *ControlOf(const DialogResource &r, int id) {
    for (const ControlTemplate &c : r.controls)
        if (c.id == id) return &c;
    // Null tells the caller that the template lacks the id. The tests assert on it before they
    // read the control.
    return nullptr;
}

// The group box whose title is `title` (the first untitled one for "").
const ControlTemplate *GroupBoxOf(const DialogResource &r, const char *title) {
    // The kind is tested as well as the text, because a label may carry the same text as a box.
    // The std::string makes the comparison go by characters; two plain char pointers would be
    // compared by address.
    for (const ControlTemplate &c : r.controls)
        if (c.kind == ControlKind::GroupBox && std::string(c.text) == title) return &c;
    return nullptr;
}

// Shared edges count as inside. In a dialog 242 wide, a control at x 200 with width 42 ends at 242
// and passes; with width 43 it fails.
bool Inside(const platform::DialogRect &inner, const platform::DialogRect &outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// The comparisons are strict, so controls that merely touch do not overlap. With a at x 10, width
// 20, and b at x 30, the test 30 < 30 is false and the pair passes; with b at x 29 it would
// overlap if their rows also met.
bool Overlap(const platform::DialogRect &a, const platform::DialogRect &b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// A drop-down list's template height includes its list; closed it is one line high.
platform::DialogRect Shown(const ControlTemplate &c) {
    // This is a copy, so the registered template keeps its full height.
    platform::DialogRect r = c.rect;
    // The minimum shortens a tall list and leaves a low one alone: a height of 38 becomes 12, a
    // height of 8 stays 8.
    if (c.kind == ControlKind::ComboList || c.kind == ControlKind::ComboBox) r.cy = std::min(r.cy, 12);
    return r;
}

// What the layout tests expect of one template, beyond the texts and ids in its ExpectedDialog
// row.
struct Layout {
    int templateId;
    std::map<std::string, std::vector<int>> boxes;  // group box title -> the controls it frames
    // Each inner list holds the ids that must exclude one another. It may not be empty, since the
    // group test reads its first element.
    std::vector<std::vector<int>> radioGroups;
    // This id is left out of kinds, because the kind test compares it in a separate loop over the
    // whole template.
    int defaultButton;
    // Kinds by control id. Labels and group boxes have the id -1 and so cannot be listed here.
    std::map<int, ControlKind> kinds;
};

// Shared by the four t and z layouts. The &Go button, 111, is absent because it is their default
// button.
const std::map<int, ControlKind> kTZKinds = {
    {103, ControlKind::Edit},
    {104, ControlKind::Edit},
    {105, ControlKind::Edit},
    {107, ControlKind::Edit},
    {108, ControlKind::Edit},
    {106, ControlKind::RadioButton},
    {113, ControlKind::RadioButton},
    {102, ControlKind::RadioButton},
    {109, ControlKind::RadioButton},
    {110, ControlKind::RadioButton},
    {1, ControlKind::PushButton},
    {114, ControlKind::PushButton},
};
// Serves as a source of boxes and radio groups for the rows below; its template id 0 is not looked
// up. It has to stay above kLayouts: objects in one file are initialised in the order of their
// definitions, and the rows copy its members.
const Layout kTZ = {
    0, {{"Sides:", {106, 113, 102}}, {"Solve for:", {109, 110}}}, {{106, 113, 102}, {109, 110}}, 111, kTZKinds};

// In 4400 and 4500 the default button is 1, the &Quit button, and not &Go, so 156 is listed as a
// plain push button. Their box titled "" is the untitled frame round the three buttons, and their
// empty radio list means that no groups are expected.
const Layout kLayouts[] = {
    {1900, kTZ.boxes, kTZ.radioGroups, 111, kTZKinds},
    {2000, kTZ.boxes, kTZ.radioGroups, 111, kTZKinds},
    {2100, kTZ.boxes, kTZ.radioGroups, 111, kTZKinds},
    {2200, kTZ.boxes, kTZ.radioGroups, 111, kTZKinds},
    {2300,
     {{"Solve for:", {109, 110}}},
     {{109, 110}},
     111,
     {{103, ControlKind::Edit},
      {104, ControlKind::Edit},
      {105, ControlKind::Edit},
      {107, ControlKind::Edit},
      {108, ControlKind::Edit},
      {109, ControlKind::RadioButton},
      {110, ControlKind::RadioButton},
      {1, ControlKind::PushButton},
      {106, ControlKind::PushButton}}},
    {4400,
     {{"Input", {101, 102, 103, 104, 105, 106, 107, 147}}, {"", {156, 1, 125}}},
     {},
     1,
     {{101, ControlKind::Edit},
      {102, ControlKind::Edit},
      {103, ControlKind::Edit},
      {104, ControlKind::Edit},
      {105, ControlKind::Edit},
      {106, ControlKind::Edit},
      {107, ControlKind::ComboList},
      {147, ControlKind::ComboList},
      {108, ControlKind::Result},
      {110, ControlKind::Status},
      {156, ControlKind::PushButton},
      {125, ControlKind::PushButton}}},
    {4500,
     {{"Input", {101, 102, 103, 104, 105, 147}}, {"", {156, 1, 125}}},
     {},
     1,
     {{101, ControlKind::Edit},
      {102, ControlKind::Edit},
      {103, ControlKind::Edit},
      {104, ControlKind::Edit},
      {105, ControlKind::Edit},
      {147, ControlKind::ComboList},
      {108, ControlKind::Result},
      {110, ControlKind::Status},
      {156, ControlKind::PushButton},
      {125, ControlKind::PushButton}}},
};

TEST(PowerLayouts, ControlsHaveTheirKindsAndTheOnlyDefaultButton) {
    for (const Layout &l : kLayouts) {
        // Adds the template id to each failure inside the loop, where the messages themselves give
        // just a control id.
        SCOPED_TRACE(l.templateId);
        const DialogResource *r = ProgramTemplate(l.templateId);
        // A missing template ends the whole test, not just this round of the loop, so later
        // layouts go unchecked until it is there.
        ASSERT_NE(r, nullptr);
        for (const auto &[id, kind] : l.kinds) {
            const ControlTemplate *c = ControlOf(*r, id);
            ASSERT_NE(c, nullptr) << id;
            EXPECT_EQ(c->kind, kind) << id;
            EXPECT_FALSE(c->flags & platform::kSorted) << id << ": the lists keep their order";
        }
        // Comparing the two conditions checks both directions: the control with the expected id
        // must be the default button, and a control with another id must not be. In 4400 control 1
        // gives true on both sides and 156 gives false on both.
        for (const ControlTemplate &c : r->controls)
            EXPECT_EQ(c.kind == ControlKind::DefaultPushButton, c.id == l.defaultButton) << c.id;
    }
    // These lines read the results without a null test. They rely on the loop above, which has
    // already asserted that 4400 and 4500 exist and that both hold a control 110, so they have to
    // stay after it.
    EXPECT_TRUE(ControlOf(*ProgramTemplate(4500), 110)->flags & platform::kMultiline);
    EXPECT_FALSE(ControlOf(*ProgramTemplate(4400), 110)->flags & platform::kMultiline);
}

TEST(PowerLayouts, EveryControlIsInsideItsDialogAndNoneCoversAnother) {
    for (const Layout &l : kLayouts) {
        SCOPED_TRACE(l.templateId);
        const DialogResource *r = ProgramTemplate(l.templateId);
        ASSERT_NE(r, nullptr);
        // Control positions count from the dialog's own corner, so the dialog's x and y are
        // dropped and just its size is kept.
        const platform::DialogRect client{0, 0, r->rect.cx, r->rect.cy};
        for (std::size_t i = 0; i < r->controls.size(); ++i) {
            const ControlTemplate &a = r->controls[i];
            // Group boxes are held to this too, as the test stands before the line that skips
            // them.
            EXPECT_TRUE(Inside(Shown(a), client)) << "control #" << i << " (" << a.id << ")";
            if (a.kind == ControlKind::GroupBox) continue;  // a frame round others
            // Starting at i + 1 looks at each pair once and keeps a control from being compared
            // with itself.
            for (std::size_t j = i + 1; j < r->controls.size(); ++j) {
                const ControlTemplate &b = r->controls[j];
                // The second skip is needed as well: a box that comes later in the template would
                // otherwise be reported against the controls it frames.
                if (b.kind == ControlKind::GroupBox) continue;
                EXPECT_FALSE(Overlap(Shown(a), Shown(b)))
                    << "controls #" << i << " (" << a.id << ") and #" << j << " (" << b.id << ")";
            }
        }
    }
}

TEST(PowerLayouts, GroupBoxesFrameTheirControls) {
    for (const Layout &l : kLayouts) {
        SCOPED_TRACE(l.templateId);
        const DialogResource *r = ProgramTemplate(l.templateId);
        ASSERT_NE(r, nullptr);
        for (const auto &[title, ids] : l.boxes) {
            // The title is the map key, so a layout can name one box per title, and "" finds the
            // first untitled box.
            const ControlTemplate *box = GroupBoxOf(*r, title.c_str());
            ASSERT_NE(box, nullptr) << '"' << title << '"';
            for (int id : ids) {
                const ControlTemplate *c = ControlOf(*r, id);
                ASSERT_NE(c, nullptr) << id;
                // The control is measured closed, so a drop-down list may hang below the frame
                // when it opens. The box is taken at its full template size.
                EXPECT_TRUE(Inside(Shown(*c), box->rect)) << id << " outside \"" << title << '"';
            }
        }
    }
}

// As the kit groups automatic radio buttons: each control with the group style starts a group.
TEST(PowerLayouts, RadioButtonsExcludeOnlyTheirOwnGroup) {
    for (const Layout &l : kLayouts) {
        SCOPED_TRACE(l.templateId);
        const DialogResource *r = ProgramTemplate(l.templateId);
        ASSERT_NE(r, nullptr);
        // Radio button id to the number of its group. The numbers have no meaning of their own and
        // are just compared with one another.
        std::map<int, int> groupOf;
        int group = 0;
        for (std::size_t i = 0; i < r->controls.size(); ++i) {
            // The group style counts on controls of any kind, so a label or edit carrying it
            // between two radio buttons separates them. If 106 and 109 are the radio buttons that
            // carry it, and nothing between them does, 106, 113 and 102 share one number and 109
            // and 110 get a later one.
            if (i > 0 && (r->controls[i].flags & platform::kGroup)) ++group;
            if (r->controls[i].kind == ControlKind::RadioButton) groupOf[r->controls[i].id] = group;
        }
        std::set<int> groups;
        for (const std::vector<int> &ids : l.radioGroups) {
            // Comparing with the first id is enough to show that the list is one group. An id that
            // is not a radio button of the template is missing from groupOf, and at() then throws,
            // which fails the test.
            for (int id : ids) EXPECT_EQ(groupOf.at(id), groupOf.at(ids.front())) << id;
            groups.insert(groupOf.at(ids.front()));
        }
        // The set drops equal numbers. If "Sides:" and "Solve for:" ran together, it would hold
        // one number against two expected lists. For 4400 and 4500 both sizes are 0.
        EXPECT_EQ(groups.size(), l.radioGroups.size()) << "two radio groups share one";
    }
}

}  // namespace
}  // namespace kelvor
