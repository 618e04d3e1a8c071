#include "platform/framework/control.h"

namespace platform {

TControl::TControl(TWindow *parent, int resourceId, TModule *module) : TWindow(parent, module), id_(resourceId) {}

void TControl::BindToParent(QWidget &window) {
    QWidget *control = FindControl(window, id_);
    SetHandle(control);
    if (control != nullptr) Bound(*control);
}

void TControl::SetFocus() {
    if (QWidget *w = GetHandle()) w->setFocus(Qt::OtherFocusReason);
}

void TControl::EnableWindow(bool enable) {
    if (QWidget *w = GetHandle()) w->setEnabled(enable);
}

std::string ToProgramText(const QString &text) { return text.toLatin1().toStdString(); }

QString FromProgramText(const std::string &text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

int CopyOut(const QString &text, char *buffer, int maxBytes) {
    if (buffer == nullptr || maxBytes < 1) return 0;
    const QByteArray bytes = text.left(maxBytes - 1).toLatin1();
    const int n = static_cast<int>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer);
    buffer[n] = '\0';
    return n;
}

}  // namespace platform
