#pragma once
// Application-wide key translation: a frame's accelerators work wherever the focus is
// in that frame or in a window it owns, before the focused control or a menu mnemonic
// sees the key.
#include "platform/framework/accelerator_table.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

class AcceleratorFilter : public QObject {
public:
    // `onCommand` receives the command of a translated key, after the key's own
    // event has been delivered.
    AcceleratorFilter(QWidget &frame, AcceleratorTable table, std::function<void(int)> onCommand);
    ~AcceleratorFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool OwnedByFrame(const QWidget *widget) const;

    QPointer<QWidget> frame_;
    AcceleratorTable table_;
    std::function<void(int)> onCommand_;
};

}  // namespace platform
