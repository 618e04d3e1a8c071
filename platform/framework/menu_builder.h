#pragma once
// Turns a menu resource into a Qt menu bar whose items report their command ids.
#include "platform/framework/menu_template.h"

#include <functional>

class QAction;

namespace platform {

// Fills `bar` with the popups of `menu`; choosing an item calls `onCommand` with its id.
void BuildMenuBar(QMenuBar &bar, MenuTemplate menu, std::function<void(int)> onCommand);

// The command id an item of a built menu carries (0 for a separator).
int CommandOf(const QAction &action);

}  // namespace platform
