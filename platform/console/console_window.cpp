/*
 * Shows the program's output and answers its reads through the shared WindowExchange, whose text
 * and answers are guarded by its mutex. drainOutput takes the waiting text and writeOutput places
 * it at the view's output cursor. beginRequest notes in serving_ what is wanted; keys from the
 * view or from Paste reach onTyped, which edits the line, answers the key or, with no request
 * open, stores them in typeAhead_. Once programEnded has run, the window closes or stays as
 * inactive, and closeForGood is the single way out. The window's own state belongs to the GUI
 * thread.
 */
#include "platform/console/console_window.h"

#include "platform/console/caption_registration.h"
#include "platform/console/runtime.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <cstdlib>

namespace platform::console::detail {

namespace {
constexpr int kScrollBackLines = 20000;
constexpr int kColumns = 80;
constexpr int kRows = 25;
// A program that stops reading and testing for keys still ends this long after a close request.
constexpr int kCloseGraceMs = 5000;
}  // namespace

// Read-only stops the user's edits but not those made through a cursor on the document. out_ is
// separate from the view's own cursor, so selecting with the mouse does not move the place where
// output goes.
ConsoleView::ConsoleView(QWidget *parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Past this limit the document drops its oldest lines. Cursors such as out_ and the window's
    // inputStart_ move along with the text, where plain numbers would go stale.
    setMaximumBlockCount(kScrollBackLines);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    out_ = QTextCursor(document());
}

bool ConsoleView::event(QEvent *event) {
    // The window's Edit menu owns Copy, Paste and Print, not the text view.
    if (event->type() == QEvent::ShortcutOverride) {
        // Left to the text view, Ctrl+C would be claimed as an ordinary key press and the menu's
        // shortcut would not fire.
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

// Reports a key as a pair: a character with NoSpecial, or 0 with one of the editing keys. The page
// keys go to the base class and scroll without reaching the program.
void ConsoleView::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: QPlainTextEdit::keyPressEvent(event); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit typed('\r', ConsoleWindow::NoSpecial); return;
    case Qt::Key_Backspace: emit typed('\b', ConsoleWindow::NoSpecial); return;
    case Qt::Key_Escape: emit typed(27, ConsoleWindow::NoSpecial); return;
    case Qt::Key_Tab: emit typed('\t', ConsoleWindow::NoSpecial); return;
    case Qt::Key_Left: emit typed(0, ConsoleWindow::Left); return;
    case Qt::Key_Right: emit typed(0, ConsoleWindow::Right); return;
    case Qt::Key_Home: emit typed(0, ConsoleWindow::Home); return;
    case Qt::Key_End: emit typed(0, ConsoleWindow::End); return;
    case Qt::Key_Delete: emit typed(0, ConsoleWindow::Delete); return;
    default: break;
    }
    for (QChar ch : event->text()) {
        ushort u = ch.unicode();
        // Lines are handed over as Latin-1, so other characters are dropped here: "é" (0xE9)
        // passes, "€" (0x20AC) does not. Ctrl combinations that give control codes are dropped as
        // well.
        if (u >= 0x20 && u < 0x100 && u != 0x7f) emit typed(u, ConsoleWindow::NoSpecial);
    }
}

// Draws the input cursor as a bar two pixels high over the finished text; a negative position
// means no cursor.
void ConsoleView::paintEvent(QPaintEvent *event) {
    QPlainTextEdit::paintEvent(event);
    if (inputCursorPos_ < 0) return;
    QTextCursor c(document());
    // The position is a plain number and may lie past the end after text has gone. The count
    // includes the final block end, so the last valid position is one less.
    c.setPosition(qMin(inputCursorPos_, document()->characterCount() - 1));
    QRect r = cursorRect(c);
    int w = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    QPainter p(viewport());
    p.fillRect(QRect(r.left(), r.bottom() - 1, w, 2), palette().text());
}

// Keeps a reference to the exchange, which must therefore outlive the window.
ConsoleWindow::ConsoleWindow(WindowExchange &exchange) : exchange_(exchange), view_(new ConsoleView(this)) {
    setCentralWidget(view_);
    setWindowTitle(QCoreApplication::applicationName());
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    QAction *copy = edit->addAction(tr("&Copy"), this, &ConsoleWindow::copySelection);
    copy->setShortcut(QKeySequence::Copy);
    pasteAction_ = edit->addAction(tr("&Paste"), this, &ConsoleWindow::pasteClipboard);
    pasteAction_->setShortcut(QKeySequence::Paste);
    edit->addSeparator();
    QAction *print = edit->addAction(tr("P&rint..."), this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) printTo(printer);
    });
    print->setShortcut(QKeySequence::Print);
    connect(view_, &ConsoleView::typed, this, &ConsoleWindow::onTyped);

    QFontMetrics fm(view_->font());
    int frame = 2 * view_->frameWidth() + 2 * static_cast<int>(view_->document()->documentMargin());
    // One column more than the 80 promised, plus frame, margins and scroll bar, so that a full
    // line fits without scrolling sideways.
    resize(fm.horizontalAdvance(QLatin1Char('M')) * (kColumns + 1) + frame +
               view_->verticalScrollBar()->sizeHint().width(),
           fm.lineSpacing() * kRows + frame + menuBar()->sizeHint().height());
    view_->setInputCursor(0);
}

ConsoleWindow::~ConsoleWindow() = default;

void ConsoleWindow::showConsole(bool maximized) {
    if (maximized) {
        // Without a window manager nothing would maximise the window: take the screen ourselves.
        if (QScreen *screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
        showMaximized();
    } else
        show();
    view_->setFocus();
}

void ConsoleWindow::setCaption(const QString &caption) {
    setWindowTitle(caption);
    // The first caption creates the registration; later ones rename it.
    if (!registration_)
        registration_ = std::make_unique<CaptionRegistration>([this] {
            // The callback may run on another thread, so it touches just the exchange directly and
            // queues closeRequested to the window's own thread.
            exchange_.wake();
            QMetaObject::invokeMethod(
                this, [this] { closeRequested(); }, Qt::QueuedConnection);
        });
    registration_->setCaption(caption.toStdString());
}

QString ConsoleWindow::screenText() const { return view_->document()->toPlainText(); }

// Swaps the text out under the lock and lays it out after releasing it, so the program can go on
// printing meanwhile. The flag is lowered under the same lock, so text added later finds it down.
void ConsoleWindow::drainOutput() {
    std::string text;
    {
        std::lock_guard lock(exchange_.mutex);
        text.swap(exchange_.output);
        exchange_.outputPosted = false;
    }
    if (!text.empty()) writeOutput(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

// The screen's conventions: "\n" opens a new line, "\r" returns to the start of the line, "\b" steps
// back; other characters overwrite what stands at the cursor.
void ConsoleWindow::writeOutput(const QString &text) {
    QTextCursor &c = view_->outputCursor();
    // Selects as many characters as the run will cover, and insertText replaces the selection.
    // With "abcdef" on the line, "\rXY" selects two and leaves "XYcdef". At the end of the line
    // nothing is selected and the text is appended.
    auto overwrite = [&c](const QString &run) {
        int remain = c.block().length() - 1 - c.positionInBlock();
        if (remain > 0) c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, qMin(remain, int(run.size())));
        c.insertText(run);
    };
    for (qsizetype i = 0; i < text.size();) {
        QChar ch = text[i];
        if (ch == QLatin1Char('\n')) {
            // Goes to the end of the line first; a new block in mid-line, as after "\r", would
            // split the text.
            c.movePosition(QTextCursor::EndOfBlock);
            c.insertBlock();
            ++i;
        } else if (ch == QLatin1Char('\r')) {
            c.movePosition(QTextCursor::StartOfBlock);
            ++i;
        } else if (ch == QLatin1Char('\b')) {
            // Moves without erasing and stops at column 0, so it never reaches the line above.
            if (c.positionInBlock() > 0) c.movePosition(QTextCursor::PreviousCharacter);
            ++i;
        } else if (ch == QLatin1Char('\t')) {
            // Fills with blanks up to the next multiple of eight: three from column 5, eight from
            // column 8. They overwrite like any other text.
            overwrite(QString(8 - c.positionInBlock() % 8, QLatin1Char(' ')));
            ++i;
        } else if (ch.unicode() < 0x20 || ch.unicode() == 0x7f) {
            ++i;
        } else {
            // Takes a whole run of printing characters in one insertion. The branches above have
            // handled the control characters, so j ends past i and the loop moves on.
            qsizetype j = i;
            while (j < text.size() && text[j].unicode() >= 0x20 && text[j].unicode() != 0x7f) ++j;
            overwrite(text.mid(i, j - i));
            i = j;
        }
    }
    view_->setInputCursor(running_ ? c.position() : -1);
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

void ConsoleWindow::beginRequest() {
    // Brings the prompt onto the screen first, since the input starts where the output stands.
    drainOutput();
    {
        std::lock_guard lock(exchange_.mutex);
        serving_ = exchange_.want;
    }
    if (serving_ == WindowExchange::Want::Line) {
        inputStart_ = view_->outputCursor();
        inputStart_.clearSelection();
        // showEdit inserts text at this very position again and again; without this setting the
        // mark would move behind the inserted text.
        inputStart_.setKeepPositionOnInsert(true);
        edit_.clear();
        editPos_ = 0;
        showEdit();
    }
    serveTypeAhead();
}

// Replays stored keys until the request is answered, which sets serving_ to Nothing. With "12",
// Enter, "w" stored, a line read takes the first three and leaves the w for the next read.
void ConsoleWindow::serveTypeAhead() {
    while (!typeAhead_.empty() && serving_ != WindowExchange::Want::Nothing) {
        // A copy, because pop_front destroys the element. onTyped cannot store the key again,
        // since a request is open here.
        auto [key, special] = typeAhead_.front();
        typeAhead_.pop_front();
        onTyped(key, special);
    }
    exchange_.keyWaiting = !typeAhead_.empty();
}

void ConsoleWindow::onTyped(int key, int special) {
    if (!running_) {
        // After the program's end a key has no reader; it closes the window if the program asked
        // for that and is ignored otherwise.
        if (closeOnKey_) closeForGood();
        return;
    }
    switch (serving_) {
    case WindowExchange::Want::Nothing:
        typeAhead_.emplace_back(key, special);
        exchange_.keyWaiting = true;
        break;
    case WindowExchange::Want::Line: editLine(key, special); break;
    case WindowExchange::Want::Key:
        // Arrows and the other editing keys carry no character, so the read goes on waiting.
        if (key != 0) answerKey(key);
        break;
    }
}

// Changes edit_ and keeps editPos_ between 0 and its length; the screen is then redrawn from these
// two. Enter hands over the whole line wherever the cursor stands.
void ConsoleWindow::editLine(int key, int special) {
    if (key == '\r' || key == '\n') {
        answerLine();
        return;
    }
    switch (special) {
    case Left: editPos_ = qMax(0, editPos_ - 1); break;
    case Right: editPos_ = qMin(int(edit_.size()), editPos_ + 1); break;
    case Home: editPos_ = 0; break;
    case End: editPos_ = int(edit_.size()); break;
    case Delete:
        if (editPos_ < edit_.size()) edit_.remove(editPos_, 1);
        break;
    default:
        if (key == '\b') {
            // The index steps back first, so the character before the cursor goes: in "19" with
            // the cursor at 2, index 1 is removed.
            if (editPos_ > 0) edit_.remove(--editPos_, 1);
        } else if (key == 27) {
            edit_.clear();
            editPos_ = 0;
        } else if (key >= 0x20 || key == '\t') {
            edit_.insert(editPos_++, QChar(key));
        }
        break;
    }
    showEdit();
}

// Replaces everything from the start of the input to the end of the line with edit_. Each
// character, a tab included, takes one position in the document, so adding editPos_ gives the
// cursor's place.
void ConsoleWindow::showEdit() {
    QTextCursor c(view_->document());
    c.setPosition(inputStart_.position());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(edit_);
    view_->setInputCursor(inputStart_.position() + editPos_);
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

void ConsoleWindow::answerLine() {
    QTextCursor &out = view_->outputCursor();
    // Output goes on below the whole line, even when Enter was pressed with the edit cursor in its
    // middle.
    out.movePosition(QTextCursor::End);
    out.insertBlock();
    view_->setInputCursor(out.position());
    serving_ = WindowExchange::Want::Nothing;
    {
        std::lock_guard lock(exchange_.mutex);
        // The line end is added because editing keeps it out of edit_; an empty line is handed
        // over as "\n".
        exchange_.line = edit_.toLatin1().toStdString() + "\n";
        exchange_.answered = true;
        exchange_.want = WindowExchange::Want::Nothing;
    }
    // Notified after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    exchange_.answered_cv.notify_all();
    exchange_.keyWaiting = !typeAhead_.empty();
}

// Hands over the key without showing it; echoing is left to the program.
void ConsoleWindow::answerKey(int key) {
    serving_ = WindowExchange::Want::Nothing;
    {
        std::lock_guard lock(exchange_.mutex);
        exchange_.key = key;
        exchange_.answered = true;
        exchange_.want = WindowExchange::Want::Nothing;
    }
    exchange_.answered_cv.notify_all();
    exchange_.keyWaiting = !typeAhead_.empty();
}

void ConsoleWindow::feedTyped(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        ushort u = text[i].unicode();
        // The "\r" before it has already given the Enter, so "1\r\n2\n" becomes 1, Enter, 2,
        // Enter. Lines beyond the current read land in typeAhead_.
        if (u == '\n' && i > 0 && text[i - 1] == QLatin1Char('\r')) continue;
        if (u == '\n') u = '\r';
        if (u == '\r' || u == '\t' || (u >= 0x20 && u < 0x100 && u != 0x7f)) onTyped(u, NoSpecial);
    }
}

void ConsoleWindow::copySelection() {
    QString text = view_->textCursor().selectedText();
    // With nothing selected, Copy takes the whole text, scroll-back included.
    if (text.isEmpty()) text = screenText();
    // selectedText marks line breaks with Qt's paragraph separator, which other programs would not
    // show as a new line.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QGuiApplication::clipboard()->setText(text);
}

void ConsoleWindow::pasteClipboard() {
    // After the end a paste is dropped, so it does not count as the key that closes the window.
    if (running_) feedTyped(QGuiApplication::clipboard()->text());
}

bool ConsoleWindow::printTo(QPrinter &printer) {
    view_->document()->print(&printer);
    return true;
}

void ConsoleWindow::programEnded(const Outcome &outcome) {
    // Shows the last lines while running_ still holds; they may carry the message the window stays
    // open for.
    drainOutput();
    running_ = false;
    serving_ = WindowExchange::Want::Nothing;
    // Keys typed ahead were meant for the program and must not close the window before its message
    // is read.
    typeAhead_.clear();
    exchange_.keyWaiting = false;
    // Tested before windowCloses, which also holds for this kind of quit and would close the
    // window at once. A close request overrides the wait for a key.
    if (outcome.keyBeforeClose && outcome.reason != EndReason::CloseRequest) {
        closeOnKey_ = true;
        goInactive(tr("Ended: press a key to close"));
    } else if (outcome.windowCloses())
        closeForGood();
    else
        goInactive(tr("Inactive"));
}

void ConsoleWindow::goInactive(const QString &status) {
    inactive_ = true;
    view_->setInputCursor(-1);
    pasteAction_->setEnabled(false);
    QPalette pal = view_->palette();
    // The text area takes the window's background colour, so it no longer looks like a place for
    // input.
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    view_->setPalette(pal);
    statusBar()->showMessage(status);
}

void ConsoleWindow::closeRequested() {
    if (closedForGood_) return;
    if (!running_) {
        closeForGood();
        return;
    }
    // Gives the program time to reach a read or key test and unwind. The timer belongs to the
    // window and does not fire once the window is destroyed.
    QTimer::singleShot(kCloseGraceMs, this, [this] {
        // running_ is asked again because the program may have ended in the meantime. _Exit runs
        // no destructors or exit handlers, which the still busy program thread could collide with.
        if (running_) std::_Exit(0);
    });
}

void ConsoleWindow::closeEvent(QCloseEvent *event) {
    if (closedForGood_) {
        event->accept();
        return;
    }
    if (running_) {
        // The window stays until the program has ended; programEnded then closes it.
        event->ignore();
        // The request is set before the wake, so a read that wakes up finds it.
        RequestClose(0);
        exchange_.wake();
        closeRequested();
        return;
    }
    event->accept();
    closeForGood();
}

void ConsoleWindow::closeForGood() {
    if (closedForGood_) return;
    // Set before hiding and signalling, so a close that comes back in from either returns at the
    // check above and finished is emitted once.
    closedForGood_ = true;
    registration_.reset();
    hide();
    emit finished();
}

}  // namespace platform::console::detail
