#pragma once
// The program's icon resources, looked up by name.
#include <QPixmap>

namespace kelvor::resources {

// The icon named `name` ("quillon"), or a null pixmap when there is none.
QPixmap LoadIconResource(const char *name);

}  // namespace kelvor::resources
