#pragma once
// Menu 99 and accelerator table 99: the main window's menu bar and keys.
#include "platform/framework/accelerator_table.h"
#include "platform/framework/menu_template.h"

namespace kelvor::resources {

platform::MenuTemplate Menu99();
platform::AcceleratorTable Accelerators99();

}  // namespace kelvor::resources
