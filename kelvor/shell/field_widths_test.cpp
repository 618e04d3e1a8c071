// Every input field of every dialog the menus open takes no more characters than a press reads
// from it, so what a field shows is what is computed.
#include "kelvor/distributions/continuous_press_inputs.h"
#include "kelvor/fields/fields.h"
#include "kelvor/resources/dialog_resources.h"
#include "kelvor/shell/command_table.h"
#include "kelvor/shell/frame_test_support.h"
#include "kelvor/tests/test_forms.h"
#include "platform/dialogkit/dialog_template.h"
#include "platform/dialogkit/testing/dialog_driver.h"

#include <gtest/gtest.h>

namespace kelvor {
namespace {

constexpr int kTyped = 30;  // more than any field reads

// The width the continuous dialog of `templateId` reads field `id` at, if it is one of its inputs.
std::optional<std::size_t> ContinuousReadWidth(int templateId, int id) {
    const ContinuousForm *form = forms::FindForm(templateId);
    if (form == nullptr) return std::nullopt;
    for (std::size_t i = 0; i < form->InputCount(); ++i)
        if (form->inputs[i].id == id) return CharsOf(form->inputs[i].width);
    return std::nullopt;
}

// The width a test dialog reads field `id` at: its input's, nine for the edits it reads otherwise.
std::optional<std::size_t> TestReadWidth(int templateId, int id) {
    for (const TestForm *form : {&forms::kOneSampleZ,
                                 &forms::kOneSampleT,
                                 &forms::kTwoSampleT,
                                 &forms::kTwoSampleZ,
                                 &forms::kTwoProportions,
                                 &forms::kOneProportion,
                                 &forms::kRankSum2xk,
                                 &forms::kFisherExact,
                                 &forms::kContingencyTable,
                                 &forms::kExactOneProportion}) {
        if (form->templateId != templateId) continue;
        for (const NumberInput &input : form->inputs)
            if (input.id == id) return CharsOf(input.width);
        return CharsOf(Width::Nine);
    }
    return std::nullopt;
}

TEST(FieldWidths, EveryInputTakesNoMoreThanAPressReads) {
    testing::ShownFrame shown;
    resources::RegisterDialogResources();
    int checked = 0;
    for (const DialogCommand &row : DialogCommands()) {
        if (row.open == nullptr) continue;
        const std::vector<platform::PVDialog *> opened = shown.Run(row.command);
        ASSERT_EQ(opened.size(), 1u) << "command " << row.command;
        platform::DialogDriver d(*opened.front());
        const platform::DialogResource *resource = platform::FindDialogResource(row.templateId);
        ASSERT_NE(resource, nullptr);
        for (const platform::ControlTemplate &c : resource->controls) {
            if (c.kind != platform::ControlKind::Edit) continue;
            SCOPED_TRACE("template " + std::to_string(row.templateId) + " field " + std::to_string(c.id));
            d.SetText(c.id, "");
            d.Type(c.id, QString(kTyped, '1'));
            const auto held = static_cast<std::size_t>(d.Text(c.id).size());
            if (c.flags & platform::kDisabled) {
                EXPECT_EQ(held, 0u) << "a disabled field takes nothing typed";
            } else if (const auto width = ContinuousReadWidth(row.templateId, c.id)) {
                EXPECT_EQ(held, *width);
            } else if (const auto width = TestReadWidth(row.templateId, c.id)) {
                EXPECT_EQ(held, *width);
            } else {
                EXPECT_TRUE(held == CharsOf(Width::Nine) || held == CharsOf(Width::Nineteen)) << held;
            }
            ++checked;
        }
        d.Press(1);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace kelvor
