#pragma once
// The progress box ("ZVKSizeBox"): a per-mille value shown as a bar with its percentage.
#include <QImage>
#include <QWidget>

namespace install {

constexpr int kMaxProgress = 1000;

class ProgressBox : public QWidget {
public:
    explicit ProgressBox(QWidget *parent = nullptr);
    // Command 1001: the value kept within 0 to 1000 and drawn at once.
    void SetValue(int value);
    int Value() const { return value_; }
    // What the box shows now.
    const QImage &Canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FullPaint();

    int value_ = 0;
    QImage canvas_;
};

}  // namespace install
