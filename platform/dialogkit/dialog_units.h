#pragma once
// Dialog units to pixels with fixed base units (8 x 16 pixels), so a dialog has the
// same geometry on every desktop: a horizontal unit is a quarter of the base width, a
// vertical unit an eighth of the base height.
#include "platform/dialogkit/dialog_template.h"

#include <QRect>

namespace platform {

inline constexpr int kBaseUnitX = 8;
inline constexpr int kBaseUnitY = 16;

constexpr int DialogUnitsToPixelsX(int du) { return du * kBaseUnitX / 4; }
constexpr int DialogUnitsToPixelsY(int du) { return du * kBaseUnitY / 8; }

inline QRect DialogUnitsToPixels(const DialogRect &r) {
    return QRect(
        DialogUnitsToPixelsX(r.x), DialogUnitsToPixelsY(r.y), DialogUnitsToPixelsX(r.cx), DialogUnitsToPixelsY(r.cy));
}

}  // namespace platform
