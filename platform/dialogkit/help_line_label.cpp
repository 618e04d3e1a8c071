/*
 * Keeps the whole help line in line_ and shows as much of it as the label's width allows, fitting
 * it again whenever the line is set or the label is resized.
 */
#include "platform/dialogkit/help_line_label.h"

namespace platform {
namespace {

constexpr int kIndentPixels = 3;
const QString kCut = QStringLiteral("...");

}  // namespace

HelpLineLabel::HelpLineLabel(QWidget *parent) : QLabel(parent) {
    setObjectName(QStringLiteral("helpLine"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setIndent(kIndentPixels);
    setFocusPolicy(Qt::NoFocus);
}

void HelpLineLabel::SetLine(const QString &line) {
    line_ = line;
    Fit();
}

void HelpLineLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    Fit();
}

void HelpLineLabel::Fit() {
    // Measured as the label measures itself: frame, indent and text within its width.
    const auto fits = [this](const QString &text) {
        // Each trial stays in the label, so the first text that fits is the one shown, and text()
        // tells below whether it was cut.
        setText(text);
        return sizeHint().width() <= width();
    };
    if (!fits(line_)) {
        qsizetype keep = line_.size();
        while (keep > 0 && !fits(line_.left(keep) + kCut)) --keep;
    }
    setToolTip(text() == line_ ? QString() : line_);
    setAccessibleName(line_);
}

}  // namespace platform
