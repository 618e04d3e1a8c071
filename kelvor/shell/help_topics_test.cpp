// The help as the user meets it: every Help button and Help Contents open a page of the help file,
// each dialog's entry agrees with the dialog (caption, menu item, labels, rules), and each worked
// example is what the dialog shows and what R computes (tools/refdata/help_examples.R).
#include "kelvor/distributions/continuous_press_inputs.h"
#include "kelvor/distributions/discrete_forms.h"
#include "kelvor/help/help_book.h"
#include "kelvor/resources/dialog_resources.h"
#include "kelvor/resources/menu_99.h"
#include "kelvor/shell/command_table.h"
#include "kelvor/shell/frame_test_support.h"
#include "kelvor/tests/test_forms.h"
#include "platform/dialogkit/accessible_names.h"
#include "platform/dialogkit/dialog_template.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/system/help_engine.h"
#include "testsupport/reference_table.h"

#include <QAccessible>
#include <QComboBox>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace kelvor {
namespace {

using platform::ControlKind;

class HelpTopics : public ::testing::Test {
protected:
    void SetUp() override { resources::RegisterDialogResources(); }
    void TearDown() override { platform::WinHelp(nullptr, help::kHelpFile, platform::HelpCommand::Quit, 0); }

    std::unique_ptr<platform::DialogDriver> Open(int command) {
        dialog_ = shown_.OpenOne(command);
        if (dialog_ == nullptr) return nullptr;
        return std::make_unique<platform::DialogDriver>(*dialog_);
    }

    testing::ShownFrame shown_;
    platform::PVDialog *dialog_ = nullptr;
};

// The Help button of a template: the push button whose text begins "&H".
int HelpButtonOf(const platform::DialogResource &resource) {
    for (const platform::ControlTemplate &c : resource.controls)
        if ((c.kind == ControlKind::PushButton || c.kind == ControlKind::DefaultPushButton) &&
            std::string(c.text).rfind("&H", 0) == 0)
            return c.id;
    return 0;
}

// Each dialog of the menus with its help entry (null when it has none).
struct Entry {
    const DialogCommand *row;
    const help::HelpTopic *topic;
    const help::DialogHelp *dialog;
};

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (const DialogCommand &row : DialogCommands()) {
        if (row.open == nullptr) continue;
        Entry e{&row, nullptr, nullptr};
        for (const help::HelpTopic *topic : help::Topics())
            if (const help::DialogHelp *dialog = help::FindDialog(*topic, row.templateId)) e = {&row, topic, dialog};
        entries.push_back(e);
    }
    return entries;
}

// The test dialog of a template, or null.
const TestForm *TestFormOf(int templateId) {
    for (const TestForm *form : {&forms::kOneSampleZ,
                                 &forms::kOneSampleT,
                                 &forms::kTwoSampleT,
                                 &forms::kTwoSampleZ,
                                 &forms::kTwoProportions,
                                 &forms::kOneProportion,
                                 &forms::kExactOneProportion,
                                 &forms::kRankSum2xk,
                                 &forms::kFisherExact,
                                 &forms::kContingencyTable})
        if (form->templateId == templateId) return form;
    return nullptr;
}

// Each input's help gives the text of one of its rules, and says whether an empty field shows it.
void ExpectRulesOf(const help::DialogHelp &dialog, std::span<const NumberInput> inputs) {
    for (const NumberInput &input : inputs) {
        const auto field = std::ranges::find(dialog.fields, input.id, &help::FieldHelp::id);
        ASSERT_NE(field, dialog.fields.end()) << input.id;
        const bool ruled = std::ranges::any_of(input.rules, [](const Rule &rule) { return rule.text != nullptr; });
        if (!ruled) {
            EXPECT_EQ(field->ruleText, nullptr) << field->id;
        } else {
            ASSERT_NE(field->ruleText, nullptr) << field->id;
            EXPECT_TRUE(std::ranges::any_of(
                input.rules,
                [&](const Rule &rule) { return rule.text != nullptr && std::string(rule.text) == field->ruleText; }))
                << field->id << ": " << field->ruleText;
        }
        EXPECT_EQ(field->ruleWhenEmpty, !input.Accepts(input.start)) << field->id;
    }
}

// The menu item of `command` as read: without its '&' and its key.
std::string MenuItemText(int command) {
    for (const platform::PopupTemplate &popup : resources::Menu99())
        for (const platform::MenuItemTemplate &item : popup.items)
            if (item.command == command) {
                std::string text = item.text;
                return platform::ReadableText(text.substr(0, text.find('\t')).c_str());
            }
    return {};
}

// A dialog without an entry, or whose Help opens a topic that does not describe it, fails here.
TEST_F(HelpTopics, EveryHelpButtonOpensATopicThatDescribesItsDialog) {
    int pressed = 0;
    for (const DialogCommand &row : DialogCommands()) {
        if (row.open == nullptr) continue;
        SCOPED_TRACE("command " + std::to_string(row.command));
        const platform::DialogResource *resource = platform::FindDialogResource(row.templateId);
        ASSERT_NE(resource, nullptr);
        const int helpButton = HelpButtonOf(*resource);
        if (helpButton == 0) continue;  // the About box has no Help
        const auto d = Open(row.command);
        ASSERT_NE(d, nullptr);
        d->Press(helpButton);
        const auto shown = platform::HelpViewerShows();
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->file, help::kHelpFile);
        EXPECT_EQ(shown->command, platform::HelpCommand::Context);
        EXPECT_TRUE(shown->found) << "no topic " << shown->context;
        const help::HelpTopic *topic = help::FindTopic(shown->context);
        ASSERT_NE(topic, nullptr) << "no topic " << shown->context;
        const help::DialogHelp *entry = help::FindDialog(*topic, row.templateId);
        ASSERT_NE(entry, nullptr) << "topic " << shown->context << " does not describe template " << row.templateId;
        EXPECT_EQ(entry->command, row.command);
        const std::string text = platform::HelpViewerText();
        EXPECT_NE(text.find(entry->computes), std::string::npos) << text;
        d->Press(1);
        ++pressed;
    }
    EXPECT_GT(pressed, 0);
}

TEST_F(HelpTopics, HelpContentsListsTheTopicsByMenu) {
    ASSERT_TRUE(shown_.get()->Find(24341));
    const auto shown = platform::HelpViewerShows();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->command, platform::HelpCommand::Contents);
    EXPECT_TRUE(shown->found);
    const std::string text = platform::HelpViewerText();
    for (const help::HelpTopic *topic : help::Topics()) {
        EXPECT_NE(text.find(std::string("Menu ") + topic->menu), std::string::npos) << text;
        EXPECT_NE(text.find(topic->title), std::string::npos) << text;
        // Each menu item as the menu writes it, double blanks and all.
        for (const help::DialogHelp &dialog : topic->dialogs)
            EXPECT_NE(text.find(dialog.menuItem), std::string::npos) << dialog.menuItem;
    }
}

TEST_F(HelpTopics, EachEntryAgreesWithItsDialog) {
    QAccessible::setActive(true);
    for (const Entry &e : Entries()) {
        if (e.dialog == nullptr) continue;  // a dialog without Help needs no entry
        SCOPED_TRACE("template " + std::to_string(e.row->templateId));
        const platform::DialogResource *resource = platform::FindDialogResource(e.row->templateId);
        ASSERT_NE(resource, nullptr);
        EXPECT_STREQ(e.dialog->caption, resource->caption);
        EXPECT_EQ(e.dialog->menuItem, MenuItemText(e.row->command));
        const auto d = Open(e.row->command);
        ASSERT_NE(d, nullptr);
        // Each field is described by the label a sighted user reads beside it (a cell of a grid by
        // its row's heading, which may stand for the row), and every edit that is no grid cell is.
        // Qt on Linux reads a drop-down by its text and its label through its label relation.
        const auto nameOf = [&](int id) {
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(d->Control(id));
            if (control == nullptr) return std::string();
            if (qobject_cast<QComboBox *>(d->Control(id)) != nullptr) {
                const auto labels = control->relations(QAccessible::Label);
                return labels.isEmpty() ? std::string() : labels.front().first->text(QAccessible::Name).toStdString();
            }
            return control->text(QAccessible::Name).toStdString();
        };
        std::set<int> described;
        for (const help::FieldHelp &field : e.dialog->fields) {
            described.insert(field.id);
            const std::string name = nameOf(field.id);
            EXPECT_TRUE(name == field.label || name.rfind(std::string(field.label) + ", ", 0) == 0)
                << field.id << ": " << name << " / " << field.label;
            // The inputs are the edits that take typing and the drop-down lists; a disabled edit takes
            // nothing typed, the dialog writes its results there.
            const bool input = std::ranges::any_of(resource->controls, [&](const platform::ControlTemplate &c) {
                const bool typed = c.kind == ControlKind::Edit && (c.flags & platform::kDisabled) == 0;
                const bool list = c.kind == ControlKind::ComboBox || c.kind == ControlKind::ComboList;
                return c.id == field.id && (typed || list);
            });
            EXPECT_EQ(field.accepts != nullptr, input) << field.id;
        }
        for (const platform::ControlTemplate &c : resource->controls) {
            const bool field = c.kind == ControlKind::Edit || c.kind == ControlKind::Result;
            if (field && nameOf(c.id).find(", ") == std::string::npos) {
                EXPECT_TRUE(described.count(c.id)) << "field " << c.id << " (" << nameOf(c.id) << ") is not described";
            }
        }
        // The rule texts are the dialog's own, and so is what an empty field shows.
        if (const ContinuousForm *form = forms::FindForm(e.row->templateId))
            ExpectRulesOf(*e.dialog, std::span(form->inputs.data(), form->InputCount()));
        if (const TestForm *form = TestFormOf(e.row->templateId)) ExpectRulesOf(*e.dialog, form->inputs);
        // A discrete field has several rules, some across fields: its text is one of them.
        if (const DiscreteForm *form = forms::FindDiscreteForm(e.row->templateId)) {
            for (std::size_t i = 0; i < form->InputCount(); ++i) {
                const NumberInput &input = form->inputs[i];
                const auto field = std::ranges::find(e.dialog->fields, input.id, &help::FieldHelp::id);
                ASSERT_NE(field, e.dialog->fields.end());
                ASSERT_NE(field->ruleText, nullptr) << field->id;
                std::set<std::string> rules;
                for (const Rule &rule : input.rules)
                    if (rule.text != nullptr) rules.insert(rule.text);
                for (std::size_t r = 0; r < form->RulesAcross(); ++r)
                    if (form->across[r].id == input.id) rules.insert(form->across[r].text);
                EXPECT_TRUE(rules.count(field->ruleText)) << field->id << ": " << field->ruleText;
            }
        }
        d->Press(1);
    }
    QAccessible::setActive(false);
}

TEST_F(HelpTopics, EachWorkedExampleIsWhatItsDialogShows) {
    int worked = 0;
    for (const Entry &e : Entries()) {
        if (e.dialog == nullptr || !e.dialog->example) continue;
        SCOPED_TRACE("template " + std::to_string(e.row->templateId));
        const auto d = Open(e.row->command);
        ASSERT_NE(d, nullptr);
        QAccessible::setActive(true);
        for (const help::FieldText &button : e.dialog->example->pressed) {
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(d->Control(button.id));
            ASSERT_NE(control, nullptr) << button.id;
            EXPECT_EQ(control->text(QAccessible::Name).toStdString(), button.text);
            d->Press(button.id);
        }
        QAccessible::setActive(false);
        for (const help::FieldText &item : e.dialog->example->chosen) {
            ASSERT_TRUE(d->Items(item.id).contains(item.text)) << item.id << ": " << item.text;
            d->SetText(item.id, item.text);
        }
        for (const help::FieldText &typed : e.dialog->example->typed) {
            d->SetText(typed.id, "");
            d->Type(typed.id, typed.text);
        }
        ASSERT_NE(dialog_->ComputeButton(), 0);
        EXPECT_EQ(d->Text(dialog_->ComputeButton()).remove('&').toStdString(), e.dialog->button);
        d->Press(dialog_->ComputeButton());
        const std::string shown = d->Text(e.dialog->example->shown.id).toStdString();
        if (const char *within = e.dialog->example->within) {
            // An estimate by simulation: near the exact value, not equal to it.
            EXPECT_LE(
                std::fabs(std::strtod(shown.c_str(), nullptr) - std::strtod(e.dialog->example->shown.text, nullptr)),
                std::strtod(within, nullptr))
                << shown;
        } else {
            EXPECT_EQ(shown, e.dialog->example->shown.text);
        }
        d->Press(1);
        ++worked;
    }
    EXPECT_GT(worked, 0);
}

TEST_F(HelpTopics, EachWorkedExampleAgreesWithR) {
    std::map<int, const help::DialogHelp *> examples;
    for (const help::HelpTopic *topic : help::Topics())
        for (const help::DialogHelp &dialog : topic->dialogs)
            if (dialog.example) examples[dialog.templateId] = &dialog;
    std::set<int> checked;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("help_examples.csv")) {
        const int templateId = static_cast<int>(row.Number("template"));
        SCOPED_TRACE("template " + std::to_string(templateId));
        ASSERT_TRUE(examples.count(templateId)) << "R computed an example the help lacks";
        const help::WorkedExample &example = *examples.at(templateId)->example;
        const char *columns[] = {
            "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14", "f15", "f16"};
        ASSERT_LE(example.typed.size(), std::size(columns));
        for (std::size_t i = 0; i < std::size(columns); ++i)
            EXPECT_EQ(row.Text(columns[i]), i < example.typed.size() ? example.typed[i].text : "") << columns[i];
        if (!row.Text("shown").empty()) {
            EXPECT_EQ(row.Text("shown"), example.shown.text);
        }
        const double shown = std::strtod(example.shown.text, nullptr);
        EXPECT_LE(std::fabs(shown - row.Number("value")), row.Number("tolerance"));
        // An estimate's spread: as wide as R puts it.
        EXPECT_EQ(example.within != nullptr ? std::strtod(example.within, nullptr) : 0.0, row.Number("spread"));
        checked.insert(templateId);
    }
    for (const auto &[templateId, dialog] : examples) EXPECT_TRUE(checked.count(templateId)) << templateId;
}

}  // namespace
}  // namespace kelvor
