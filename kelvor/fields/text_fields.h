#pragma once
// The fields of a dialog as a table of texts, for a press without a window: the texts of its
// edits and combo boxes, the checks of its buttons, the items of its lists. A field missing from
// the table reads as empty (or unchecked). Lists keep their items in the order given (a list its
// template sorts is sorted in the real dialog only), and any text can be written into a list,
// where a real drop-down list shows only its items.
#include "kelvor/fields/fields.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelvor {

using FieldTexts = std::map<int, std::string>;  // control id -> text

class TextFields final : public Fields {
public:
    explicit TextFields(FieldTexts texts = {}, std::set<int> checked = {});

    std::string Text(int id, std::size_t maxChars) override;
    void SetText(int id, const std::string &text) override;
    bool IsChecked(int id) override;
    void SetChecked(int id, bool checked) override;
    void SetItems(int id, const std::vector<std::string> &items, int selected) override;
    // Never stops a run; counts the calls.
    bool Pump() override;

    const FieldTexts &Texts() const { return texts_; }
    // The whole text of `id` ("" when it has none).
    std::string TextOf(int id) const;
    const std::set<int> &Checked() const { return checked_; }
    std::vector<std::string> Items(int id) const;
    long Pumps() const { return pumps_; }

private:
    FieldTexts texts_;
    std::set<int> checked_;
    std::map<int, std::vector<std::string>> items_;
    long pumps_ = 0;
};

}  // namespace kelvor
