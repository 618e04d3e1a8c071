#include "platform/dialogkit/dialog_accessibility.h"

#include "platform/dialogkit/dialog_view.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace platform {
namespace {

// The kit's radio buttons exclude each other by their template group, not by Qt's automatic
// exclusion, which Qt would report as check boxes.
class RadioButtonAccessible final : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QRadioButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override {
        if (action == pressAction() || action == toggleAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton *Button() const { return static_cast<QRadioButton *>(widget()); }
};

// Asked for as soon as the button exists, before the kit has marked it.
bool IsKitRadioButton(QObject *object) {
    return qobject_cast<QRadioButton *>(object) != nullptr && dynamic_cast<DialogView *>(object->parent()) != nullptr;
}

QAccessibleInterface *KitAccessible(const QString &, QObject *object) {
    if (auto *view = dynamic_cast<DialogView *>(object)) return new QAccessibleWidget(view, QAccessible::Dialog);
    if (IsKitRadioButton(object)) return new RadioButtonAccessible(static_cast<QRadioButton *>(object));
    return nullptr;
}

}  // namespace

void InstallDialogAccessibility() {
    static const bool installed = (QAccessible::installFactory(KitAccessible), true);
    (void)installed;
}

}  // namespace platform
