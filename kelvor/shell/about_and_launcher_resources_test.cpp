// Templates 2800, 3000 and 3200 and the About box's control definitions, as documented.
#include "platform/dialogkit/control_definitions.h"
#include "platform/dialogkit/dialog_template.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::ControlKind;

// Three small dialogs are written out as plain tables and compared with the registered templates
// field by field, controls by position. A second test parses the definitions of template 2800 and
// compares its two entries exactly. Both tests call FindDialogResource directly, so the templates
// must be registered before they run.
struct Control {
    int id;
    ControlKind kind;
    std::string text;
    platform::DialogRect rect;
};

// Texts are std::string here, so EXPECT_EQ against the template's texts compares characters and
// not addresses.
struct Template {
    int id;
    std::string caption;
    std::uint32_t style;
    platform::DialogRect rect;
    std::vector<Control> controls;
    bool hasDefinitions;
};

// Must stay above the templates, which copy it during initialisation.
const std::string aboutText = "Quantara\n(version 2.4) \n\nDistributions, power and tests";

const Template templates[] = {
    {2800, "", 0x94480080, {44, 19, 182, 92},
     {{126, ControlKind::Label, aboutText, {36, 7, 120, 60}},
      {1, ControlKind::Icon, "", {4, 27, 26, 20}}},
     true},
    {3000, "Fishers Exact Test Power", 0x90c80080, {18, 18, 144, 95},
     {{101, ControlKind::DefaultPushButton, "&Go", {104, 19, 24, 14}},
      {1, ControlKind::PushButton, "&Q", {104, 39, 24, 14}},
      {103, ControlKind::PushButton, "&H", {104, 59, 24, 14}},
      {-1, ControlKind::Label,
       "This diaglog starts a standalone program for calculating the power function of Fisher's Exact Test",
       {17, 19, 82, 54}}},
     false},
    {3200, "One Way Anova Power", 0x90c80080, {32, 32, 130, 63},
     {{101, ControlKind::DefaultPushButton, "&Go", {100, 4, 24, 14}},
      {1, ControlKind::PushButton, "&Q", {100, 23, 24, 14}},
      {103, ControlKind::PushButton, "&H", {100, 41, 24, 14}},
      {-1, ControlKind::Label, "This dialog starts up a standalone program for the One Way Analysis of Variance",
       {8, 13, 82, 34}}},
     false},
};

// Visible to the code in this file but not found from inside the test library's own templates, as
// it does not live in the namespace of DialogRect. That is why rectangles are compared with
// EXPECT_TRUE and ==, not with EXPECT_EQ.
bool operator==(const platform::DialogRect &a, const platform::DialogRect &b) {
    return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

TEST(AboutAndLauncherResources, TemplatesAreAsDocumented) {
    for (const Template &t : templates) {
        const platform::DialogResource *r = platform::FindDialogResource(t.id);
        ASSERT_NE(r, nullptr) << t.id;
        EXPECT_EQ(r->caption, t.caption) << t.id;
        EXPECT_EQ(r->style, t.style) << t.id;
        EXPECT_TRUE(r->rect == t.rect) << t.id;
        EXPECT_EQ(r->hasDefinitions, t.hasDefinitions) << t.id;
        // Stops before the loop could index past the end of a shorter template.
        ASSERT_EQ(r->controls.size(), t.controls.size()) << t.id;
        for (size_t i = 0; i < t.controls.size(); ++i) {
            const platform::ControlTemplate &c = r->controls[i];
            EXPECT_EQ(c.id, t.controls[i].id) << t.id << " #" << i;
            EXPECT_EQ(c.kind, t.controls[i].kind) << t.id << " #" << i;
            EXPECT_EQ(c.text, t.controls[i].text) << t.id << " #" << i;
            EXPECT_TRUE(c.rect == t.controls[i].rect) << t.id << " #" << i;
        }
    }
    // Relies on the loop above, which has asserted that 2800 exists and has two controls. Control
    // 0 is the text, 126.
    EXPECT_TRUE(platform::FindDialogResource(2800)->controls[0].flags & platform::kCentre);
}

TEST(AboutAndLauncherResources, AboutDefinitionsGiveTheTextItsLookAndTheIconItsFile) {
    const platform::DialogResource *r = platform::FindDialogResource(2800);
    ASSERT_NE(r, nullptr);
    const auto defs = platform::ParseControlDefinitions(r->definitions);
    ASSERT_TRUE(defs.has_value());
    EXPECT_FALSE(defs->hasFontSection);
    // Has to hold before entries 0 and 1 are read.
    ASSERT_EQ(defs->entries.size(), 2u);
    EXPECT_EQ(defs->entries[0].id, 126);
    // Comparing whole vectors demands exactly this one attribute; an extra one would fail as well.
    EXPECT_EQ(defs->entries[0].attributes, std::vector<std::string>{"@3D1"});
    EXPECT_EQ(defs->entries[1].id, 1);
    EXPECT_EQ(defs->entries[1].attributes, std::vector<std::string>{"@ICON(QUILLON.ICO)"});
}

} // namespace
