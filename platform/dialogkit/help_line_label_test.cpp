#include "platform/dialogkit/help_line_label.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const QString kLong = QStringLiteral("Quantile of non-central Chisquare distribution");

// The shown text fits the line: the frame, the indent and the text within the label's width.
bool Fits(const HelpLineLabel &line) { return line.sizeHint().width() <= line.width(); }

TEST(HelpLineLabel, ALineTooLongIsCutWithDotsAndWholeInItsTip) {
    QWidget window;
    HelpLineLabel line(&window);
    line.setGeometry(0, 0, 160, 20);
    line.SetLine(kLong);
    EXPECT_TRUE(line.text().endsWith("...")) << line.text().toStdString();
    EXPECT_TRUE(kLong.startsWith(line.text().chopped(3)));
    EXPECT_GT(line.text().size(), 3);
    EXPECT_TRUE(Fits(line));
    EXPECT_EQ(line.toolTip(), kLong);
    EXPECT_EQ(line.accessibleName(), kLong);
    EXPECT_EQ(line.Line(), kLong);

    // A wider line shows it whole, without a tip.
    window.show();
    line.resize(600, 20);
    EXPECT_EQ(line.text(), kLong);
    EXPECT_TRUE(line.toolTip().isEmpty());
}

TEST(HelpLineLabel, ALineThatFitsIsShownAsItIs) {
    QWidget window;
    HelpLineLabel line(&window);
    line.setGeometry(0, 0, 160, 20);
    for (const QString &text : {QStringLiteral("mean of x"), QString()}) {
        line.SetLine(text);
        EXPECT_EQ(line.text(), text);
        EXPECT_TRUE(line.toolTip().isEmpty());
        EXPECT_TRUE(Fits(line));
    }
}

}  // namespace
}  // namespace platform
