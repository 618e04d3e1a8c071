#include "platform/framework/frame_window.h"
#include "platform/framework/exception_box.h"
#include "platform/system/testing/gui_test_app.h"
#include "platform/framework/menu_builder.h"
#include "platform/framework/testing/window_system_keys.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <stdexcept>

namespace platform {
namespace {

constexpr MenuItemTemplate items[] = {{7, "&Seven\tS"}, Separator, {8, "&Eight"}};
constexpr PopupTemplate menu[] = {{"&File", items}};
constexpr AcceleratorEntry keys[] = {Char('S', 7)};

class ThrowingFrame : public TFrameWindow {
public:
    ThrowingFrame() : TFrameWindow(nullptr, "frame") {
        Create();
        AssignMenu(menu);
        SetAcceleratorTable(keys);
    }
    bool Find(int command) override {
        seen.push_back(command);
        if (command == 7) throw std::runtime_error("seven failed");
        return true;
    }
    std::vector<int> seen;
};

TEST(TFrameWindow, AnExceptionFromACommandGoesToTheBoxAndTheFrameCarriesOn) {
    testing::GuiTestApp();
    std::vector<std::string> boxes;
    SetExceptionBoxForTesting([&](const std::string &text) {
        boxes.push_back(text);
        return true;  // resume
    });
    ThrowingFrame frame;
    frame.show();
    ASSERT_TRUE(testing::Activate(frame));
    QAction *seven = frame.menuBar()->actions().front()->menu()->actions().front();
    seven->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.front().find("seven failed"), std::string::npos);
    EXPECT_EQ(boxes.front(), ExceptionBoxText("seven failed"));

    testing::PressKey(frame, Qt::Key_S, Qt::ShiftModifier, "S");  // the same through a key
    testing::WaitUntil([&] { return boxes.size() == 2; }, 2000);
    EXPECT_EQ(boxes.size(), 2u);

    frame.menuBar()->actions().front()->menu()->actions().back()->trigger();
    EXPECT_EQ(frame.seen, (std::vector<int>{7, 7, 8}));
    SetExceptionBoxForTesting({});
}

TEST(TFrameWindow, TheClassBackgroundIsWhatGetWindowClassLeaves) {
    testing::GuiTestApp();
    struct Grey : TFrameWindow {
        Grey() : TFrameWindow(nullptr, "grey") {}
        void GetWindowClass(WindowClass &wc) override { wc.background = QBrush(QColor(192, 192, 192)); }
    } frame;
    frame.Create();
    frame.resize(200, 120);
    const QImage shot = frame.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(100, 100)), QColor(192, 192, 192));
}

}  // namespace
}  // namespace platform
