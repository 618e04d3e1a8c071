/*
 * Paints with QPainter straight into a QImage passed in by the caller and keeps no state between
 * calls. Each function opens its own painter, which ends when the function returns. The progress
 * bar and the shadowed picture use raster operations that combine with the pixels already there,
 * so the result depends on the canvas content and on the drawing order.
 */
#include "install/canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace install {
namespace {

constexpr int kBarInset = 4;
constexpr int kFrameWidth = 5;
constexpr int kBlueStep = 4;
constexpr double kPerMille = 1000.0;
const QColor kTextBlue(0, 0, 255);
const QColor kBarOlive(127, 127, 0);
const QColor kButtonShadow(128, 128, 128);
const QColor kButtonFace(192, 192, 192);

int RoundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void PaintSizeBox(QImage &canvas, const QRect &client, int value, bool update) {
    const int l = client.left(), t = client.top(), r = client.left() + client.width(),
              b = client.top() + client.height();
    QPainter p(&canvas);
    const int barLeft = l + kBarInset, barTop = t + kBarInset, barBottom = b - kBarInset;
    // An update wipes first because the bar is XORed: drawn over an earlier bar, it would turn the
    // shared part back.
    if (update)
        p.fillRect(QRect(QPoint(l + kBarInset, t + kBarInset), QPoint(r - kBarInset - 1, b - kBarInset - 1)),
                   Qt::white);
    const double f = std::min(value / kPerMille, 1.0);
    // In a box 215 pixels wide, value 250 gives 4 + round(207 * 0.25) = 56, the first column right
    // of the bar.
    const int barRight = std::min(barLeft + RoundHalfAway((r - kBarInset - barLeft) * f), r - kBarInset);
    p.setPen(kTextBlue);
    p.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, QString::number(RoundHalfAway(f * 100)) + "%");
    if (value > 0 && barRight > barLeft && barBottom > barTop) {
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(QRect(QPoint(barLeft, barTop), QPoint(barRight - 1, barBottom - 1)), kBarOlive);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!update) {
        const auto line = [&p](const QColor &c, int width, QPoint a, QPoint m, QPoint z) {
            p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.drawPolyline(QList<QPoint>{a, m, z});
        };
        line(kButtonShadow, kFrameWidth, {l, b}, {l, t}, {r - 1, t});
        line(kButtonFace, kFrameWidth, {r - 1, t}, {r - 1, b - 1}, {l, b - 1});
        p.setPen(QPen(Qt::black, 1));
        p.drawPolyline(QList<QPoint>{{l, b - 1}, {l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}});
    }
}

void PaintGradient(QImage &canvas, int clientWidth, int clientHeight) {
    const int height = clientHeight + kMenuBarHeight + kScrollBarHeight + kCaptionHeight + 2 * kSizingFrame;
    // Integer division leaves the remainder unpainted: 664 / 65 gives bands of 10, so 14 rows at
    // the bottom keep their colour.
    const int band = height / kGradientBands;
    QPainter p(&canvas);
    for (int i = 0; i < kGradientBands; ++i)
        p.fillRect(QRect(0, i * band, clientWidth, band), QColor(0, 0, std::max(0, 255 - kBlueStep * i)));
}

void DrawPicture(QImage &canvas, const QImage &picture, const QRect &client, bool useGradient) {
    const int x = (client.width() - picture.width()) / 2;
    const int y = client.top();
    QPainter p(&canvas);
    if (useGradient) {
        // AND darkens the screen where the picture is dark, and OR with the inverted picture then
        // lightens those shapes. The picture goes second so that it covers its shadow where the
        // two overlap.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(QPoint(x + kPictureShadow, y + kPictureShadow), picture);
        p.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
        p.drawImage(QPoint(x, y), picture);
    } else {
        p.drawImage(QPoint(x + kPictureShadow, y + kPictureShadow), picture);
    }
}

}  // namespace install
