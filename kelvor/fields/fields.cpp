/*
 * Turns the text of a dialog field into a number, a list choice or an item, and puts numbers back
 * as text, working only through the Text, SetText and Pump of the implementation. Each reader
 * first takes a bounded piece of the text and then decides on that piece alone. Apart from the
 * nineteen-character number read, a text that is refused is replaced in the field, so reading can
 * change what the dialog shows.
 */
#include "kelvor/fields/fields.h"

#include "kelvor/fields/number_texts.h"
#include "kelvor/fields/step_counter.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace kelvor {
namespace {

constexpr std::size_t kLongNumberChars = 19;
constexpr std::size_t kChoiceChars = 9;
// A list's whole text is read into the 40-byte buffer of the text variants.
constexpr std::size_t kItemChars = 38;

}  // namespace

std::size_t CharsOf(Width width) { return width == Width::Nine ? kNumberFieldChars : kLongNumberChars; }

// Pump runs only when the counter says it is due, and its answer becomes the result; a step that
// is not due returns true.
bool Fields::Step(StepCounter &counter) { return !counter.Due() || Pump(); }

int Fields::ReadNumber(int id, Width width, double &value) {
    const std::string text = Text(id, CharsOf(width));
    if (width == Width::Nineteen) return ParseDouble(text.c_str(), value);
    const int errors = ReadDoubleText(text, value);
    if (errors != 0) SetText(id, "Error");
    return errors;
}

void Fields::ShowDouble(int id, int width, int precision, double x) { SetText(id, FormatDouble(width, precision, x)); }

int Fields::ReadChoice(int id, std::span<const ListChoice> choices, int fallback, const char *fallbackText) {
    const std::string text = Text(id, kChoiceChars);
    // An empty text has no front(), so it goes straight to the fallback.
    if (!text.empty()) {
        // toupper is undefined for negative values, which a plain char above 127 may have; hence
        // the cast.
        const auto Upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
        for (const ListChoice &choice : choices) {
            const bool same =
                choice.exactCase ? choice.letter == text.front() : Upper(choice.letter) == Upper(text.front());
            if (same) return choice.value;
        }
    }
    SetText(id, fallbackText);
    return fallback;
}

int Fields::ReadItem(int id, std::span<const ListItem> items, int fallback, const char *fallbackText) {
    const std::string text = Text(id, kItemChars);
    const auto same = [&text](const char *item) {
        // The form with both ends also compares the lengths, so "Norm" does not match "Normal".
        return std::equal(text.begin(), text.end(), item, item + std::strlen(item), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        });
    };
    for (const ListItem &item : items)
        if (same(item.text)) return item.value;
    SetText(id, fallbackText);
    return fallback;
}

}  // namespace kelvor
