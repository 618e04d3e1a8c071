#include "platform/framework/edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace platform {
namespace {

// The line's own limit is never below its text: a line holding more than its limit would take
// any insertion whole.
void HoldAtMost(QLineEdit &line, int typingLimit) {
    line.setMaxLength(std::max(typingLimit, static_cast<int>(line.text().size())));
}

QString TextOf(const QWidget *w) {
    if (auto *line = qobject_cast<const QLineEdit *>(w)) return line->text();
    if (auto *block = qobject_cast<const QPlainTextEdit *>(w)) return block->toPlainText();
    return {};
}

}  // namespace

TEdit::TEdit(TWindow *parent, int resourceId, unsigned textLength, TModule *module)
    : TControl(parent, resourceId, module), textLength_(textLength) {}

void TEdit::Bound(QWidget &control) {
    auto *line = qobject_cast<QLineEdit *>(&control);
    if (line == nullptr || textLength_ <= 1) return;
    const int limit = static_cast<int>(textLength_ - 1);
    HoldAtMost(*line, limit);
    // After the user's change the limit closes in again on what is left.
    QObject::connect(line, &QLineEdit::textEdited, line, [line, limit] { HoldAtMost(*line, limit); });
}

void TEdit::SetText(const char *text) {
    const QString value = FromProgramText(text != nullptr ? text : "");
    if (auto *line = qobject_cast<QLineEdit *>(GetHandle())) {
        // Room for the whole text first, or setting it would cut it at the limit.
        if (textLength_ > 1) line->setMaxLength(std::max(static_cast<int>(textLength_ - 1), int(value.size())));
        line->setText(value);
        line->setCursorPosition(0);
    } else if (auto *block = qobject_cast<QPlainTextEdit *>(GetHandle())) {
        // Line ends arrive as "\r\n" from the dialogs' texts.
        QString lines = value;
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        block->setPlainText(lines);
    }
}

int TEdit::GetText(char *buffer, int maxBytes) const { return CopyOut(TextOf(GetHandle()), buffer, maxBytes); }

std::string TEdit::GetText() const { return ToProgramText(TextOf(GetHandle())); }

int TEdit::GetTextLen() const { return static_cast<int>(TextOf(GetHandle()).size()); }

}  // namespace platform
