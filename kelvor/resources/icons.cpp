/*
 * Compares the requested name, case included, with the one compiled-in XPM image.
 */
#include "kelvor/resources/icons.h"

#include <cstring>

#include "kelvor/resources/quillon.xpm"

namespace kelvor::resources {

QPixmap LoadIconResource(const char *name) {
    if (name != nullptr && std::strcmp(name, "quillon") == 0) return QPixmap(quillon_xpm);
    return {};
}

}  // namespace kelvor::resources
