#pragma once
// A combo box control object: a list with an edit (drop-down) or without (drop-down
// list), as the dialog's template makes it. Items are added unsorted unless the template
// asks for a sorted list.
#include "platform/framework/control.h"

namespace platform {

class TComboBox : public TControl {
public:
    TComboBox(TWindow *parent, int resourceId, unsigned textLength = 0, TModule *module = nullptr);

    // Adds an item (in sorted place for a sorted list); returns its index, -1 if unbound.
    int AddString(const char *text);
    void ClearList();
    int GetCount() const;
    // Selects item `index` and shows its text; -1 (or an index past the list) clears the
    // selection and the text.
    void SetSelIndex(int index);
    int GetSelIndex() const;
    std::string GetString(int index) const;

    void SetText(const char *text);
    int GetText(char *buffer, int maxBytes) const;
    std::string GetText() const;
    int GetTextLen() const;

    unsigned TextLength() const { return textLength_; }

protected:
    void Bound(QWidget &control) override;

private:
    unsigned textLength_;
};

}  // namespace platform
