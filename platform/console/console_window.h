// The console window of our own: a scrolling text screen of at least 80 columns with a long
// scroll-back, line input echoed and edited in place, single keys, an Edit menu with Copy, Paste and
// Print, and the inactive state after the program ended without its own quit request.
#pragma once

#include "platform/console/program_end.h"
#include "platform/console/window_exchange.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <deque>
#include <memory>

class QAction;
class QPrinter;

namespace platform::console::detail {

class CaptionRegistration;

class ConsoleView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ConsoleView(QWidget *parent);
    QTextCursor &outputCursor() { return out_; }
    void setInputCursor(int position) {
        inputCursorPos_ = position;
        viewport()->update();
    }

signals:
    void typed(int key, int special);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QTextCursor out_;
    int inputCursorPos_ = -1;
};

class ConsoleWindow : public QMainWindow {
    Q_OBJECT
public:
    // Editing keys that carry no character.
    enum Special { NoSpecial, Left, Right, Home, End, Delete };

    explicit ConsoleWindow(WindowExchange &exchange);
    ~ConsoleWindow() override;

    // GUI thread only.
    QString screenText() const;
    bool inactive() const { return inactive_; }
    bool closesOnKey() const { return closeOnKey_; }  // inactive until a key
    bool closedForGood() const { return closedForGood_; }
    void feedTyped(const QString &text);  // as if typed: what Paste does with the clipboard
    void copySelection();
    void pasteClipboard();
    bool printTo(QPrinter &printer);
    ConsoleView *view() const { return view_; }

    // Called on the GUI thread (queued from the program's thread or the registry's).
    void setCaption(const QString &caption);
    void drainOutput();
    void beginRequest();
    void programEnded(const Outcome &outcome);
    void closeRequested();
    void showConsole(bool maximized);

signals:
    void finished();  // the window went away for good

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void writeOutput(const QString &text);
    void onTyped(int key, int special);
    void editLine(int key, int special);
    void showEdit();
    void answerLine();
    void answerKey(int key);
    void serveTypeAhead();
    void goInactive(const QString &status);
    void closeForGood();

    WindowExchange &exchange_;
    ConsoleView *view_;
    QAction *pasteAction_;
    WindowExchange::Want serving_ = WindowExchange::Want::Nothing;
    QTextCursor inputStart_;
    QString edit_;
    int editPos_ = 0;
    std::deque<std::pair<int, int>> typeAhead_;
    bool running_ = true;
    bool inactive_ = false;
    bool closeOnKey_ = false;
    bool closedForGood_ = false;
    std::unique_ptr<CaptionRegistration> registration_;
};

}  // namespace platform::console::detail
