// ZVKOptionDlg: which optional components to install, their sizes and the free space.
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "install/dialog_logic.h"
#include "install/dialog_templates.h"
#include "install/installer.h"
#include "platform/dialogkit/dialog_units.h"
#include "platform/dos/dos_files.h"

namespace install {
namespace {

// The sizes start at the list's one tab stop, eight average characters before its right edge.
constexpr int kSizeColumnChars = 8;

// Draws a row in two columns split at its first tab. The style paints the background and selection
// with the text taken out, then the two parts are drawn by hand, so the sizes line up whatever the
// length of the names.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        // Without this the style would draw the whole text too, tab included, under the two parts
        // drawn below.
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const int tab = text.indexOf('\t');
        // Measured back from the row's right edge, so the size column moves with the width of the
        // list.
        const int stop = o.rect.width() - kSizeColumnChars * platform::kBaseUnitX;
        p->save();
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // With no tab, indexOf gives -1 and left(-1) yields the whole text, so such a row is drawn
        // as one column.
        p->drawText(o.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text.left(tab));
        if (tab >= 0) p->drawText(o.rect.adjusted(stop, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text.mid(tab + 1));
        p->restore();
    }
};

// The listed records: those whose number is not 0, in table order.
std::vector<int> Listed(const InstallerState &st) {
    std::vector<int> listed;
    // Records are counted from 1; entry 0 of the table is not looked at.
    for (int k = 1; k <= kComponentCount; ++k)
        if (st.components[static_cast<std::size_t>(k)].number != 0) listed.push_back(k);
    return listed;
}

// Shows the sum as it stands in the state, so callers bring totalBytes up to date first.
void ShowTotalSize(InstallerDialog &d, const InstallerState &st) {
    d.Get<QLabel>(kTotalSizeText)->setText(QString::fromStdString(KilobytesText(st.totalBytes)));
}

// Rebuilds the rows, their selection and the total from the records; the state is the source here
// and the list follows it.
void FillComponentList(InstallerDialog &d, InstallerState &st) {
    auto *list = d.Get<QListWidget>(kComponentList);
    // Selecting a row would otherwise signal ReadComponentSelection while the list is half filled.
    // It walks all listed records, and item() gives null for a row not yet added.
    const QSignalBlocker quiet(list);
    list->clear();
    st.totalBytes = 0;
    for (int k : Listed(st)) {
        const ComponentRec &rec = st.components[static_cast<std::size_t>(k)];
        list->addItem(ScreenText(rec.name) + "\t" + QString::fromStdString(ComponentKilobytesText(rec.size)));
        if (rec.selected) {
            list->item(list->count() - 1)->setSelected(true);
            st.totalBytes += rec.size;
        }
    }
    list->scrollToTop();
    ShowTotalSize(d, st);
}

// The way back: the list's selection goes into the records and the total is summed afresh. Row n
// belongs to entry n of Listed, so with record 2 unlisted, row 1 is record 3.
void ReadComponentSelection(InstallerDialog &d, InstallerState &st) {
    auto *list = d.Get<QListWidget>(kComponentList);
    st.totalBytes = 0;
    const std::vector<int> listed = Listed(st);
    for (std::size_t line = 0; line < listed.size(); ++line) {
        ComponentRec &rec = st.components[static_cast<std::size_t>(listed[line])];
        rec.selected = list->item(static_cast<int>(line))->isSelected();
        if (rec.selected) st.totalBytes += rec.size;
    }
    ShowTotalSize(d, st);
}

// Changes the records only; a list on screen needs FillComponentList afterwards.
void SelectAllComponents(InstallerState &st, bool flag) {
    for (int k = 1; k <= kComponentCount; ++k) st.components[static_cast<std::size_t>(k)].selected = flag;
}

}  // namespace

// Each selection change goes into the state at once, so OK has nothing left to store and just
// closes.
void RunOptionDialog(Installer &in, QWidget *owner) {
    InstallerDialog d(kOptionDlg, owner, in.st.optionsCaption);
    // With no target drive set, 0 is passed as the letter; an unknown amount is shown as 0.
    const std::optional<std::uint64_t> free =
        dos::FreeBytes(in.drives, in.st.targetDrive.empty() ? 0 : in.st.targetDrive[0]);
    // The unsigned count is capped at INT64_MAX before the cast, which could otherwise turn it
    // negative.
    d.Get<QLabel>(kFreeSpaceText)
        ->setText(QString::fromStdString(KilobytesText(static_cast<std::int64_t>(
            std::min<std::uint64_t>(free.value_or(0), static_cast<std::uint64_t>(INT64_MAX))))));
    FillComponentList(d, in.st);
    auto *list = d.Get<QListWidget>(kComponentList);
    // The list does not take ownership of a delegate; being its child is what gets this one
    // deleted.
    list->setItemDelegate(new TabStopDelegate(list));
    QObject::connect(list, &QListWidget::itemSelectionChanged, &d, [&d, &in] { ReadComponentSelection(d, in.st); });
    QObject::connect(d.Get<QPushButton>(kOkButton), &QPushButton::clicked, &d, [&d] { d.accept(); });
    QObject::connect(d.Get<QPushButton>(kCancelButton), &QPushButton::clicked, &d, [&d] { d.reject(); });
    // Tied to the signal and not to the button, so leaving with Escape selects everything as well.
    QObject::connect(&d, &QDialog::rejected, &d, [&in] { SelectAllComponents(in.st, true); });
    QObject::connect(d.Get<QPushButton>(kIncludeAllButton), &QPushButton::clicked, &d, [&d, &in] {
        SelectAllComponents(in.st, true);
        FillComponentList(d, in.st);
    });
    QObject::connect(d.Get<QPushButton>(kRemoveAllButton), &QPushButton::clicked, &d, [&d, &in] {
        SelectAllComponents(in.st, false);
        FillComponentList(d, in.st);
    });
    RunModal(d);
}

}  // namespace install
