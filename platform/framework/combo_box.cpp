/*
 * Implements the combo box control on top of the QComboBox behind its handle. Each method looks
 * the widget up again and, when there is none, does nothing or returns an empty result, 0 or -1.
 * Text is converted with FromProgramText on the way in and ToProgramText or CopyOut on the way
 * out. Editable boxes need extra care, because their edit text can differ from every item.
 */
#include "platform/framework/combo_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace platform {
namespace {

// Set on a combo's widget by the dialog kit when its template asks for a sorted list.
constexpr const char *kSortedProperty = "sortedList";

QComboBox *Combo(QWidget *w) { return qobject_cast<QComboBox *>(w); }

}  // namespace

TComboBox::TComboBox(TWindow *parent, int resourceId, unsigned textLength, TModule *module)
    : TControl(parent, resourceId, module), textLength_(textLength) {}

void TComboBox::Bound(QWidget &control) {
    // The edit takes one character less than textLength_: 21 allows 20. A length of 0 or 1 sets no
    // limit.
    if (auto *combo = Combo(&control); combo != nullptr && combo->lineEdit() != nullptr && textLength_ > 1)
        combo->lineEdit()->setMaxLength(static_cast<int>(textLength_ - 1));
}

int TComboBox::AddString(const char *text) {
    QComboBox *combo = Combo(GetHandle());
    if (combo == nullptr) return -1;
    const QString item = FromProgramText(text != nullptr ? text : "");
    int index = combo->count();
    if (combo->property(kSortedProperty).toBool()) {
        index = 0;
        // Walks past equal items too, so duplicates keep the order they were added in: "BETA"
        // added to "Alpha", "beta" gets index 2. This relies on the list being in order already.
        while (index < combo->count() && QString::compare(combo->itemText(index), item, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    // Adding an item never changes what the box shows.
    const QString shown = combo->currentText();
    // Qt may select the first item put into an empty box. If nothing was selected before, the
    // selection is taken back below and the typed text restored, with signals blocked so that
    // listeners do not see the detour.
    const bool hadSelection = combo->currentIndex() >= 0;
    combo->blockSignals(true);
    combo->insertItem(index, item);
    if (!hadSelection) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(shown);
    }
    combo->blockSignals(false);
    return index;
}

void TComboBox::ClearList() {
    // Empties the list and the edit.
    if (QComboBox *combo = Combo(GetHandle())) {
        combo->clear();
        // Clears the edit explicitly, so typed text that belongs to no item goes as well.
        if (combo->isEditable()) combo->setEditText(QString());
    }
}

int TComboBox::GetCount() const {
    QComboBox *combo = Combo(GetHandle());
    return combo != nullptr ? combo->count() : 0;
}

void TComboBox::SetSelIndex(int index) {
    QComboBox *combo = Combo(GetHandle());
    if (combo == nullptr) return;
    // An index that names no item clears the selection and the text, as -1 does.
    const bool none = index < 0 || index >= combo->count();
    // The edit is emptied separately below, so that text typed without a selection is cleared too.
    combo->setCurrentIndex(none ? -1 : index);
    if (none && combo->isEditable()) combo->setEditText(QString());
}

int TComboBox::GetSelIndex() const {
    QComboBox *combo = Combo(GetHandle());
    return combo != nullptr ? combo->currentIndex() : -1;
}

std::string TComboBox::GetString(int index) const {
    QComboBox *combo = Combo(GetHandle());
    // An index outside the list gives an empty string, the same as an item with no text.
    if (combo == nullptr || index < 0 || index >= combo->count()) return {};
    return ToProgramText(combo->itemText(index));
}

void TComboBox::SetText(const char *text) {
    QComboBox *combo = Combo(GetHandle());
    if (combo == nullptr) return;
    const QString value = FromProgramText(text != nullptr ? text : "");
    if (combo->isEditable()) {
        combo->setEditText(value);
        return;
    }
    // A list without an edit can only show one of its items.
    const int index = combo->findText(value, Qt::MatchFixedString);
    // MatchFixedString ignores case, so "beta" selects "Beta". Without a match the selection stays
    // as it was.
    if (index >= 0) combo->setCurrentIndex(index);
}

int TComboBox::GetText(char *buffer, int maxBytes) const {
    QComboBox *combo = Combo(GetHandle());
    // Without a widget an empty text is passed to CopyOut, so the buffer is handled the same way
    // in both cases.
    return CopyOut(combo != nullptr ? combo->currentText() : QString(), buffer, maxBytes);
}

std::string TComboBox::GetText() const {
    QComboBox *combo = Combo(GetHandle());
    return combo != nullptr ? ToProgramText(combo->currentText()) : std::string();
}

int TComboBox::GetTextLen() const {
    QComboBox *combo = Combo(GetHandle());
    return combo != nullptr ? static_cast<int>(combo->currentText().size()) : 0;
}

}  // namespace platform
