#pragma once
// The installer's drawing on a software canvas: the progress box's bar and percentage, the
// background's 65 blue bands, and the picture with its shadow. The widgets show the canvas.
#include <QImage>
#include <QRect>

namespace install {

constexpr int kGradientBands = 65;
// The fixed system metrics the bands reach below the screen by: menu bar, horizontal scroll
// bar, caption and twice the sizing frame.
constexpr int kMenuBarHeight = 19;
constexpr int kScrollBarHeight = 17;
constexpr int kCaptionHeight = 20;
constexpr int kSizingFrame = 4;
constexpr int kPictureShadow = 5;

// `update`: a value change drawn at once (the inner area wiped first, no frame); otherwise a
// full paint with the frame.
void PaintSizeBox(QImage &canvas, const QRect &client, int value, bool update);
void PaintGradient(QImage &canvas, int clientWidth, int clientHeight);
// The picture centred at the top; with the gradient as a shadow (AND) and the picture over it as
// screen OR (NOT picture), else a plain copy shifted by the shadow's offset.
void DrawPicture(QImage &canvas, const QImage &picture, const QRect &client, bool useGradient);

}  // namespace install
