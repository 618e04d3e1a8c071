/*
 * Compares the command table with menu 99 in both directions, so an entry missing on either side
 * fails, and checks that lookups return the table's own rows.
 */
#include "kelvor/shell/command_table.h"
#include "kelvor/resources/menu_99.h"

#include <gtest/gtest.h>
#include <set>

namespace kelvor {
namespace {

TEST(CommandTable, EveryDialogCommandOfMenu99HasOneRowAndEveryTemplateOneCommand) {
    std::set<int> menuCommands;
    for (const platform::PopupTemplate &popup : resources::Menu99())
        for (const platform::MenuItemTemplate &item : popup.items)
            if (item.text != nullptr && item.command != 24341)  // Help Contents opens no dialog
                menuCommands.insert(item.command);

    // Multisets keep duplicates: a repeated command would vanish in the set comparison below but
    // still raise the size.
    std::multiset<int> commands, templates;
    for (const DialogCommand &row : DialogCommands()) {
        commands.insert(row.command);
        templates.insert(row.templateId);
        EXPECT_EQ(FindDialogCommand(row.command), &row);
    }
    EXPECT_EQ(std::set<int>(commands.begin(), commands.end()), menuCommands);
    EXPECT_EQ(commands.size(), menuCommands.size()) << "a command listed twice";

    std::multiset<int> allTemplates;  // 100 to 4700 in steps of 100, each once
    for (int id = 100; id <= 4700; id += 100) allTemplates.insert(id);
    EXPECT_EQ(templates, allTemplates);
}

TEST(CommandTable, OtherCommandsHaveNoRow) {
    // 1047 lies in the gap between the last two rows; 1000 and 1049 lie just outside the range.
    for (int command : {0, 1, 1000, 1047, 1049, 24341}) EXPECT_EQ(FindDialogCommand(command), nullptr) << command;
}

}  // namespace
}  // namespace kelvor
