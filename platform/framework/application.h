#pragma once
// The application object: instance initialisation, the main window and the message loop.
#include <QString>
#include <memory>

namespace platform {

class PublishedWindow;
class TFrameWindow;
class TModule;

enum class ShowCmd { Normal, Minimized, Maximized };

class TApplication {
public:
    explicit TApplication(const QString &name = {}, TModule *module = nullptr);
    virtual ~TApplication();  // deletes the main window object
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Initialises the instance, then runs the message loop until the quit message;
    // returns the quit message's exit code.
    int Run();

    virtual bool CanClose() { return true; }

    TFrameWindow *GetMainWindow() const { return mainWindow_; }

    // The one application object of the run, or nullptr outside one.
    static TApplication *Current();

    ShowCmd nCmdShow = ShowCmd::Normal;

protected:
    virtual void InitApplication() {}
    // Calls InitMainWindow, then creates and shows the main window and makes it
    // findable by its caption for other programs.
    virtual void InitInstance();
    virtual void InitMainWindow() {}

    void SetMainWindow(TFrameWindow *window) { mainWindow_ = window; }
    // The three-dimensional look is Qt's own style here; kept for callers that ask for it.
    void EnableCtl3d(bool enable = true) { ctl3d_ = enable; }

private:
    TFrameWindow *mainWindow_ = nullptr;
    std::unique_ptr<PublishedWindow> published_;  // the main window, findable by its caption
    bool ctl3d_ = false;
};

// Ends the message loop with `code` as the run's result, also when it is called
// before the loop has started (during start-up).
void PostQuitMessage(int code);

}  // namespace platform
