/*
 * Backs the dialog field interface with in-memory maps, so what one call writes the next one
 * reads. Setting a list's items also replaces its text, as the selection does.
 */
#include "kelvor/fields/text_fields.h"

#include <utility>

namespace kelvor {

TextFields::TextFields(FieldTexts texts, std::set<int> checked)
    : texts_(std::move(texts)), checked_(std::move(checked)) {}

std::string TextFields::Text(int id, std::size_t maxChars) { return TextOf(id).substr(0, maxChars); }

void TextFields::SetText(int id, const std::string &text) { texts_[id] = text; }

bool TextFields::IsChecked(int id) { return checked_.count(id) != 0; }

void TextFields::SetChecked(int id, bool checked) {
    if (checked)
        checked_.insert(id);
    else
        checked_.erase(id);
}

// A `selected` outside the items, such as -1, or 3 for three items, clears the text.
void TextFields::SetItems(int id, const std::vector<std::string> &items, int selected) {
    items_[id] = items;
    const bool shown = selected >= 0 && static_cast<std::size_t>(selected) < items.size();
    texts_[id] = shown ? items[static_cast<std::size_t>(selected)] : std::string();
}

bool TextFields::Pump() {
    ++pumps_;
    return true;
}

// Uses find, since operator[] would add an empty entry to the table on a mere read.
std::string TextFields::TextOf(int id) const {
    const auto it = texts_.find(id);
    return it != texts_.end() ? it->second : std::string();
}

std::vector<std::string> TextFields::Items(int id) const {
    const auto it = items_.find(id);
    return it != items_.end() ? it->second : std::vector<std::string>();
}

}  // namespace kelvor
