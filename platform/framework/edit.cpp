#include "platform/framework/edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {
namespace {

QString TextOf(const QWidget *w) {
    if (auto *line = qobject_cast<const QLineEdit *>(w)) return line->text();
    if (auto *block = qobject_cast<const QPlainTextEdit *>(w)) return block->toPlainText();
    return {};
}

}  // namespace

TEdit::TEdit(TWindow *parent, int resourceId, unsigned textLength, TModule *module)
    : TControl(parent, resourceId, module), textLength_(textLength) {}

void TEdit::Bound(QWidget &control) {
    if (auto *line = qobject_cast<QLineEdit *>(&control); line != nullptr && textLength_ > 1)
        line->setMaxLength(static_cast<int>(textLength_ - 1));
}

void TEdit::SetText(const char *text) {
    const QString value = FromProgramText(text != nullptr ? text : "");
    if (auto *line = qobject_cast<QLineEdit *>(GetHandle())) {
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
