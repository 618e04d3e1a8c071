#include "platform/framework/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

void BuildMenuBar(QMenuBar &bar, MenuTemplate menu, std::function<void(int)> onCommand) {
    for (const PopupTemplate &popup : menu) {
        QMenu *qmenu = bar.addMenu(QString::fromLatin1(popup.text));
        for (const MenuItemTemplate &item : popup.items) {
            if (item.text == nullptr) {
                qmenu->addSeparator();
                continue;
            }
            // Qt shows the part after "\t" right-aligned as a key label and binds
            // nothing to it: the keys come from the accelerator table alone.
            QAction *action = qmenu->addAction(QString::fromLatin1(item.text));
            action->setData(item.command);
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, &bar, [onCommand, command] { onCommand(command); });
        }
    }
}

int CommandOf(const QAction &action) { return action.isSeparator() ? 0 : action.data().toInt(); }

}  // namespace platform
