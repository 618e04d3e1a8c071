// Accelerator table 99, searched in this order; the first match wins, so a later
// entry for a key already listed never fires.
#include "kelvor/resources/menu_99.h"

namespace kelvor::resources {
namespace {

using platform::Alt;
using platform::Char;

constexpr platform::AcceleratorEntry accelerators99[] = {
    Char('P', 1001),  //  1
    Char('M', 1002),  //  2
    Char('Q', 1003),  //  3
    Char('I', 1004),  //  4
    Char('I', 1005),  //  5
    Char('Q', 1007),  //  6
    Char('I', 1009),  //  7
    Char('S', 1011),  //  8
    Char('M', 1013),  //  9
    Char('I', 1015),  // 10
    Char('C', 1017),  // 11
    Char('A', 1026),  // 12
    Char('Z', 1027),  // 13
    Char('B', 1028),  // 14
    Char('T', 1029),  // 15
    Alt('A', 1030),   // 16
    Char('P', 1031),  // 17
    Alt('F', 1032),   // 18
    Char('W', 1033),  // 19
};

}  // namespace

platform::AcceleratorTable Accelerators99() { return accelerators99; }

}  // namespace kelvor::resources
