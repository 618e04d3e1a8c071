#pragma once
// The help line at the foot of a dialog: one line of text that never runs past its edge. A text
// too long for the line is cut at a character and ends in "...", and the whole text is the line's
// tooltip and accessible name.
#include <QLabel>

namespace platform {

class HelpLineLabel final : public QLabel {
public:
    explicit HelpLineLabel(QWidget *parent);

    void SetLine(const QString &line);
    QString Line() const { return line_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Fit();

    QString line_;
};

}  // namespace platform
