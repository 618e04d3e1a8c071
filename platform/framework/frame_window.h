#pragma once
// Frame windows: a top-level window with a menu bar, accelerators, an icon and a window
// class background. A decorated frame is the same here, with no decorations asked for.
#include "platform/framework/accelerator_table.h"
#include "platform/framework/menu_template.h"

#include <QBrush>
#include <QMainWindow>
#include <QString>

namespace platform {

class AcceleratorFilter;
class TModule;

// What a window class contributes to its windows.
struct WindowClass {
    QBrush background;
};

class TFrameWindow : public QMainWindow {
public:
    TFrameWindow(QWidget *parent,
                 const QString &title,
                 QWidget *clientWnd = nullptr,
                 bool shrinkToClient = false,
                 TModule *module = nullptr);
    ~TFrameWindow() override;

    // Builds the window: class data, set-up. Called once, before the first show.
    void Create();

    void AssignMenu(MenuTemplate menu);
    void SetAcceleratorTable(AcceleratorTable table);
    void SetIcon(const QIcon &icon);

    // The command handler search: a derived frame looks in its own table first, then
    // asks the base. Returns whether some entry took the command.
    virtual bool Find(int command);

    // Whether the window and the windows it owns may close.
    virtual bool CanClose();

    const WindowClass &GetClass() const { return windowClass_; }

protected:
    virtual void SetupWindow();
    virtual void GetWindowClass(WindowClass &wc);

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void DispatchCommand(int command);

    WindowClass windowClass_;
    AcceleratorFilter *accelerators_ = nullptr;
    bool created_ = false;
};

class TDecoratedFrame : public TFrameWindow {
public:
    TDecoratedFrame(QWidget *parent,
                    const QString &title,
                    QWidget *clientWnd = nullptr,
                    bool trackMenuSelection = false,
                    TModule *module = nullptr);
};

// The windows that `owner` owns (dialogs and boxes created with it as parent).
QList<QWidget *> OwnedWindows(const QWidget &owner);

}  // namespace platform
