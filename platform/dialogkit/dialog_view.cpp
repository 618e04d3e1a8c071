#include "platform/dialogkit/dialog_view.h"

#include "platform/dialogkit/dialog_accessibility.h"
#include "platform/dialogkit/dialog_builder.h"
#include "platform/dialogkit/dialog_units.h"
#include "platform/dialogkit/help_line_label.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>

namespace platform {
namespace {

// Height of the help line below the template's area.
constexpr int kHelpLineUnits = 10;

Qt::WindowFlags FlagsFor(std::uint32_t style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    // Without a caption bar there is nowhere for the system menu or the boxes.
    if ((style & kStyleCaption) != kStyleCaption) return flags | Qt::FramelessWindowHint;
    flags |= Qt::WindowTitleHint;
    if (style & kStyleSysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & kStyleMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (style & kStyleMaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

DialogView::DialogView(QWidget *owner, PVDialog &dialog, const DialogResource &resource, ControlDefinitions definitions)
    : QWidget(owner, FlagsFor(resource.style)), dialog_(&dialog), definitions_(std::move(definitions)) {
    InstallDialogAccessibility();
    setObjectName(QStringLiteral("pvView"));
    setWindowTitle(QString::fromUtf8(resource.caption));
    QFont face = font();
    face.setPixelSize(12);
    // A template's own font is the font of all its controls but those its definitions give another.
    if (resource.font.face != nullptr) face = KitFont(face, resource.font.face, resource.font.points);
    setFont(face);

    BuildControls(*this, resource, definitions_, [this](int id) {
        if (dialog_ != nullptr) dialog_->Command(id);
    });

    for (const ControlTemplate &c : resource.controls)
        if (c.id != -1)
            if (auto line = HelpLineFor(definitions_, c.id))
                helpLines_[c.id] = QString::fromLatin1(line->data(), static_cast<qsizetype>(line->size()));
    // A screen reader reads a control's help line as its description.
    for (const auto &[id, line] : helpLines_)
        if (QWidget *control = FindControl(*this, id)) control->setAccessibleDescription(line);

    QSize client(DialogUnitsToPixelsX(resource.rect.cx), DialogUnitsToPixelsY(resource.rect.cy));
    if (!helpLines_.empty()) {
        helpLine_ = new HelpLineLabel(this);
        helpLine_->setGeometry(0, client.height(), client.width(), DialogUnitsToPixelsY(kHelpLineUnits));
        client.rheight() += DialogUnitsToPixelsY(kHelpLineUnits);
    }
    if (resource.style & kStyleSizing)
        resize(client);
    else
        setFixedSize(client);

    // Positions are relative to the owner's client area, as a dialog's are.
    QPoint origin(DialogUnitsToPixelsX(resource.rect.x), DialogUnitsToPixelsY(resource.rect.y));
    if (owner != nullptr) {
        QPoint client = owner->mapToGlobal(QPoint(0, 0));
        // A frame's client area starts below its menu bar.
        if (auto *frame = qobject_cast<QMainWindow *>(owner); frame != nullptr && frame->menuWidget() != nullptr)
            client.ry() += frame->menuWidget()->height();
        origin += client;
    }
    move(origin);

    for (QWidget *child : findChildren<QWidget *>()) child->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now != nullptr && now->window() == this) ShowHelpFor(now);
    });
}

DialogView::~DialogView() {
    if (dialog_ != nullptr) dialog_->WindowGone();
}

QString DialogView::HelpLine() const { return helpLine_ != nullptr ? helpLine_->Line() : QString(); }

QWidget *DialogView::FirstTabStop() const {
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() &&
            child->property(kControlIdProperty).isValid())
            return child;
    return nullptr;
}

void DialogView::ShowHelpFor(QWidget *focused) {
    if (helpLine_ == nullptr) return;
    const auto it = helpLines_.find(ControlIdOf(focused));
    helpLine_->SetLine(it != helpLines_.end() ? it->second : QString());
}

bool DialogView::DialogKey(int key) {
    if (dialog_ == nullptr) return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Always the compute button, wherever the focus is, so Enter never closes the dialog
        // and loses its inputs (Space presses a focused button).
        dialog_->PressEnter();
        return true;
    case Qt::Key_Escape: dialog_->Command(2); return true;
    default: return false;
    }
}

bool DialogView::eventFilter(QObject *watched, QEvent *event) {
    auto *target = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::KeyPress && target != nullptr && target->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (DialogKey(key->key())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DialogView::keyPressEvent(QKeyEvent *event) {
    if ((event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) && DialogKey(event->key()))
        return;
    QWidget::keyPressEvent(event);
}

void DialogView::closeEvent(QCloseEvent *event) {
    // The system close: the kit closes the view itself (and hides this window).
    event->ignore();
    if (dialog_ != nullptr) dialog_->CloseView(2);
}

}  // namespace platform
