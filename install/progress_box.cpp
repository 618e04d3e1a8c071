/*
 * Keeps the box as an off-screen image that paint events merely copy to the widget. A new value is
 * drawn onto that image, which is rebuilt from white whenever its size no longer matches the
 * widget's.
 */
#include "install/progress_box.h"

#include <QPainter>
#include <algorithm>

#include "install/canvas.h"

namespace install {

ProgressBox::ProgressBox(QWidget *parent) : QWidget(parent) { setObjectName("ZVKSizeBox"); }

// A full paint: the box's background, then bar, text and frame.
void ProgressBox::FullPaint() {
    canvas_ = QImage(size(), QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    PaintSizeBox(canvas_, rect(), value_, false);
}

void ProgressBox::resizeEvent(QResizeEvent *) { FullPaint(); }

// A value of 1200 is kept as 1000 and -5 as 0. The canvas is up to date on return, while update()
// only queues the repaint of the screen.
void ProgressBox::SetValue(int value) {
    value_ = std::clamp(value, 0, kMaxProgress);
    if (canvas_.size() != size())
        FullPaint();
    else
        PaintSizeBox(canvas_, rect(), value_, true);
    update();
}

void ProgressBox::paintEvent(QPaintEvent *) {
    if (canvas_.size() != size()) FullPaint();
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

}  // namespace install
