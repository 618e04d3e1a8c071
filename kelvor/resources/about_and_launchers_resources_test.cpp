// Templates 2800 (About), 3000 and 3200 (the console-program launchers) against their tables.
#include "kelvor/resources/resource_check.h"

#include "platform/dialogkit/control_definitions.h"

namespace kelvor {
namespace {

// Checks three small dialogs from two sides. The array below feeds a parameterised check with
// captions, styles and texts; the two tests after it fetch the same templates through
// ProgramTemplate and look at what those rows cannot hold. kPlaces finds a control by its position
// in the template, so a control added or moved there shifts the indexes that follow it. The last
// test parses the About box's definition text and compares its entries one by one.
const ExpectedDialog kAboutAndLaunchers[] = {
    {2800,
     "",
     0x94480080,
     {44, 19, 182, 92},
     true,
     {
         {126, "Quantara\n(version 2.4) \n\nDistributions, power and tests", nullptr},
         {1, "", nullptr},
     }},
    {3000,
     "Fishers Exact Test Power",
     0x90c80080,
     {18, 18, 144, 95},
     false,
     {
         {101, "&Go", nullptr},
         {1, "&Q", nullptr},
         {103, "&H", nullptr},
         {-1,
          "This diaglog starts a standalone program for calculating the power function of Fisher's Exact Test",
          nullptr},
     }},
    {3200,
     "One Way Anova Power",
     0x90c80080,
     {32, 32, 130, 63},
     false,
     {
         {101, "&Go", nullptr},
         {1, "&Q", nullptr},
         {103, "&H", nullptr},
         {-1, "This dialog starts up a standalone program for the One Way Analysis of Variance", nullptr},
     }},
};
// Each array element becomes its own run of the check, so a further dialog needs only a further
// element.
INSTANTIATE_TEST_SUITE_P(AboutAndLaunchers, DialogResourceCheck, ::testing::ValuesIn(kAboutAndLaunchers));

using platform::ControlKind;

// What the shared check leaves out: the kinds and places of the controls, and the About
// box's two attributes that are not help lines.
struct Placed {
    int templateId;
    // Zero-based position in the template's controls. An id would not do for each row, as the
    // labels of 3000 and 3200 have -1.
    int index;
    ControlKind kind;
    platform::DialogRect rect;
};

const Placed kPlaces[] = {
    {2800, 0, ControlKind::Label, {36, 7, 120, 60}},
    {2800, 1, ControlKind::Icon, {4, 27, 26, 20}},
    {3000, 0, ControlKind::DefaultPushButton, {104, 19, 24, 14}},
    {3000, 1, ControlKind::PushButton, {104, 39, 24, 14}},
    {3000, 2, ControlKind::PushButton, {104, 59, 24, 14}},
    {3000, 3, ControlKind::Label, {17, 19, 82, 54}},
    {3200, 0, ControlKind::DefaultPushButton, {100, 4, 24, 14}},
    {3200, 1, ControlKind::PushButton, {100, 23, 24, 14}},
    {3200, 2, ControlKind::PushButton, {100, 41, 24, 14}},
    {3200, 3, ControlKind::Label, {8, 13, 82, 34}},
};

TEST(AboutAndLaunchersResources, ControlsHaveTheirKindAndPlace) {
    for (const Placed &p : kPlaces) {
        const platform::DialogResource *r = ProgramTemplate(p.templateId);
        ASSERT_NE(r, nullptr) << p.templateId;
        // Must come before the subscript below. The cast also turns a negative index into a huge
        // value, which fails here.
        ASSERT_LT(size_t(p.index), r->controls.size()) << p.templateId;
        const platform::ControlTemplate &c = r->controls[p.index];
        EXPECT_EQ(c.kind, p.kind) << p.templateId << " #" << p.index;
        EXPECT_EQ(c.rect.x, p.rect.x) << p.templateId << " #" << p.index;
        EXPECT_EQ(c.rect.y, p.rect.y) << p.templateId << " #" << p.index;
        EXPECT_EQ(c.rect.cx, p.rect.cx) << p.templateId << " #" << p.index;
        EXPECT_EQ(c.rect.cy, p.rect.cy) << p.templateId << " #" << p.index;
    }
    // Needs no null or size check of its own: the first row of kPlaces has already asserted
    // template 2800 and its control 0, and a failed ASSERT leaves the test.
    EXPECT_TRUE(ProgramTemplate(2800)->controls[0].flags & platform::kCentre);
}

TEST(AboutAndLaunchersResources, AboutDefinitionsGiveTheTextItsLookAndTheIconItsFile) {
    const platform::DialogResource *r = ProgramTemplate(2800);
    ASSERT_NE(r, nullptr);
    const auto defs = platform::ParseControlDefinitions(r->definitions);
    ASSERT_TRUE(defs.has_value());
    EXPECT_FALSE(defs->hasFontSection);
    // Fatal, because the lines below subscript entries 0 and 1.
    ASSERT_EQ(defs->entries.size(), 2u);
    EXPECT_EQ(defs->entries[0].id, 126);
    // The whole list is compared, so an additional attribute on the entry fails as well as a
    // changed one.
    EXPECT_EQ(defs->entries[0].attributes, std::vector<std::string>{"@3D1"});
    EXPECT_EQ(defs->entries[1].id, 1);
    EXPECT_EQ(defs->entries[1].attributes, std::vector<std::string>{"@ICON(QUILLON.ICO)"});
}

}  // namespace
}  // namespace kelvor
