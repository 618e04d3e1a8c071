// The resource set: every compiled template is sound, and each documented table
// (the *_resources_test.cpp files and the rows below) matches its template.
#include "kelvor/resources/resource_check.h"

#include "platform/dialogkit/control_definitions.h"

#include <algorithm>
#include <set>

namespace kelvor {
namespace {

using platform::ControlDefinitions;
using platform::DialogResource;

// The parameterised check compares one compiled template with one table row, and the other test
// files supply most of the rows. It goes from the dialog's own properties to its controls, pairing
// them by position, and looks up help lines in the parsed control definitions. The sweep after it
// needs no table: it goes through the registered templates and checks that ids and definitions
// agree.
TEST_P(DialogResourceCheck, MatchesItsTable) {
    const ExpectedDialog &want = GetParam();
    const DialogResource *got = ProgramTemplate(want.id);
    ASSERT_NE(got, nullptr) << "no template " << want.id;
    EXPECT_STREQ(got->caption, want.caption);
    EXPECT_EQ(got->style, want.style);
    EXPECT_EQ(got->rect.x, want.rect.x);
    EXPECT_EQ(got->rect.y, want.rect.y);
    EXPECT_EQ(got->rect.cx, want.rect.cx);
    EXPECT_EQ(got->rect.cy, want.rect.cy);
    ASSERT_EQ(got->hasDefinitions, want.hasDefinitions);
    // Stays empty for a template without definitions, so the loop below can use it either way.
    ControlDefinitions defs;
    if (got->hasDefinitions) {
        auto parsed = platform::ParseControlDefinitions(got->definitions);
        ASSERT_TRUE(parsed.has_value());
        defs = *parsed;
    }
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(got->controls.size(), want.controls.size());
    for (std::size_t i = 0; i < want.controls.size(); ++i) {
        const ExpectedControl &w = want.controls[i];
        const platform::ControlTemplate &c = got->controls[i];
        EXPECT_EQ(c.id, w.id) << "control " << i;
        EXPECT_STREQ(c.text, w.text) << "control " << w.id;
        // Controls with the id -1 cannot be told apart by id, so no lookup is made and their rows
        // must have a null help line.
        const auto line = w.id == -1 ? std::nullopt : platform::HelpLineFor(defs, w.id);
        if (w.attribute != nullptr) {
            std::vector<std::string> attributes;
            // Attributes are gathered from all entries with this id, so it does not matter which
            // entry carries the wanted one.
            for (const auto &entry : defs.entries)
                if (entry.id == static_cast<std::uint16_t>(w.id))
                    attributes.insert(attributes.end(), entry.attributes.begin(), entry.attributes.end());
            EXPECT_NE(std::find(attributes.begin(), attributes.end(), w.attribute), attributes.end())
                << "control " << w.id << " lacks " << w.attribute;
        }
        if (w.helpLine == nullptr) {
            EXPECT_FALSE(line.has_value()) << "control " << w.id << " has a help line";
        } else {
            EXPECT_EQ(line.value_or("(none)"), w.helpLine) << "control " << w.id;
        }
    }
}

TEST(ResourceSet, EveryTemplateIsSound) {
    resources::RegisterDialogResources();
    EXPECT_TRUE(platform::DuplicateDialogResourceIds().empty()) << "a template id is used twice";
    const auto all = platform::AllDialogResources();
    // Without this an empty registry would pass, as the loop would have nothing to check.
    ASSERT_FALSE(all.empty());
    for (const DialogResource *r : all) {
        SCOPED_TRACE(r->source);
        std::set<int> ids;
        for (const auto &c : r->controls) {
            if (c.id != -1) {
                // The second member of insert's result is false when the id was already in the
                // set.
                EXPECT_TRUE(ids.insert(c.id).second) << "control id " << c.id << " twice";
            }
        }
        if (!r->hasDefinitions) continue;
        const auto defs = platform::ParseControlDefinitions(r->definitions);
        ASSERT_TRUE(defs.has_value()) << "control definitions do not parse";
        for (const auto &entry : defs->entries) {
            EXPECT_TRUE(ids.count(entry.id)) << "definition for a control " << entry.id << " the template lacks";
            ASSERT_FALSE(entry.attributes.empty());
            for (const auto &attribute : entry.attributes) {
                // The length limit applies just to attributes that yield a help line; others pass
                // by.
                if (auto line = platform::HelpLineOf(attribute)) {
                    EXPECT_LE(line->size(), platform::kMaxHelpLine) << entry.id;
                }
            }
        }
        // A font may be tied to no control at all; otherwise its control must exist.
        for (const auto &font : defs->fonts)
            EXPECT_TRUE(font.id == platform::kNoControlId || ids.count(font.id)) << "font for control " << font.id;
    }
}

}  // namespace
}  // namespace kelvor
