#pragma once
// A menu resource: popups of the menu bar, each a list of items and separators.
#include <span>

class QMenuBar;

namespace platform {

struct MenuItemTemplate {
    int command;       // 0 for a separator
    const char *text;  // nullptr for a separator; a "\t" part is shown as the key label
};

constexpr MenuItemTemplate Separator{0, nullptr};

struct PopupTemplate {
    const char *text;
    std::span<const MenuItemTemplate> items;
};

using MenuTemplate = std::span<const PopupTemplate>;

}  // namespace platform
