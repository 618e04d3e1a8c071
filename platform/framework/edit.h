#pragma once
// An edit control object. The text length counts the closing zero, so a length of 81
// lets the user type at most 80 characters. The limit is the user's: typing and pasting stop
// there, while a text the program writes is shown whole (the user can then only shorten it).
#include "platform/framework/control.h"

namespace platform {

class TEdit : public TControl {
public:
    TEdit(TWindow *parent, int resourceId, unsigned textLength = 0, TModule *module = nullptr);

    void SetText(const char *text);
    void SetText(const std::string &text) { SetText(text.c_str()); }
    // Copies at most maxBytes-1 characters and a zero into `buffer`; returns the count.
    int GetText(char *buffer, int maxBytes) const;
    std::string GetText() const;
    int GetTextLen() const;
    void Clear() { SetText(""); }

    unsigned TextLength() const { return textLength_; }

protected:
    void Bound(QWidget &control) override;

private:
    unsigned textLength_;
};

}  // namespace platform
