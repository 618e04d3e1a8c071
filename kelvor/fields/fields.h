#pragma once
// The fields of a dialog as a press of its compute button reads and writes them, by control id:
// edits and combo boxes by their text, radio buttons and check boxes by their check, drop-down
// lists by their items. Two implementations: the real controls of an open dialog
// (kelvor/dialogbase/control_fields.h) and a table of texts (text_fields.h), so a press runs the
// same with and without a window.
//
// The number readings are written once, here, over the few operations each implementation gives.
#include "kelvor/fields/step_counter.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace kelvor {

// How many characters of a field a number is read from, and what a field that holds none shows.
enum class Width {
    Nine,      // as ReadEditDouble: "Error" into a field that is empty or holds no number
    Nineteen,  // as the power dialogs read: the text converted by ParseDouble, the field left alone
};

// A choice of a drop-down list, read by the first character of its text: in either case, or,
// for a letter marked exact, in its own case only ("u" but not "U").
struct ListChoice {
    char letter;
    int value;
    bool exactCase = false;
};

// A choice of a drop-down list read by its whole text, in either case.
struct ListItem {
    const char *text;
    int value;
};

class Fields {
public:
    virtual ~Fields() = default;

    // Edits, combo boxes and status fields: at most `maxChars` characters of the text.
    virtual std::string Text(int id, std::size_t maxChars) = 0;
    virtual void SetText(int id, const std::string &text) = 0;
    // Radio buttons and check boxes. Setting one changes no other button of its group.
    virtual bool IsChecked(int id) = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    // Drop-down lists: the items in this order (not sorted), item `selected` shown (-1: none).
    virtual void SetItems(int id, const std::vector<std::string> &items, int selected) = 0;
    // A long run lets the program's waiting messages through once. False when the run must stop
    // at once: its dialog was closed meanwhile, or the program is ending.
    virtual bool Pump() = 0;

    // One inner step of a long run: counts it on `counter` and, when it is due, lets the waiting
    // messages through. False when the run must stop at once and write nothing more.
    bool Step(StepCounter &counter);
    // The same, with `beforePump()` run first when the pump is due: a sign of progress written
    // into a field, so the message the pump lets through can show it.
    template <typename BeforePump>
    bool Step(StepCounter &counter, BeforePump &&beforePump) {
        if (!counter.Due()) return true;
        beforePump();
        return Pump();
    }

    // The number in the field, read at `width`: 0 with `value` set; else the errors found (Nine:
    // 2 for an empty field, 1 for one that is not a number, and "Error" written into it;
    // Nineteen: 1, nothing written). `value` is left alone on an error.
    int ReadNumber(int id, Width width, double &value);
    // The number-field routines by their names: the nine-character read, and x written with the
    // format "%*.*f" (FormatDouble).
    int ReadEditDouble(int id, double &value) { return ReadNumber(id, Width::Nine, value); }
    void ShowDouble(int id, int width, int precision, double x);
    // The choice whose letter begins the list's text (at most nine characters are read). Any other
    // text, an empty one included, gives `fallback` and has `fallbackText` written back.
    int ReadChoice(int id, std::span<const ListChoice> choices, int fallback, const char *fallbackText);
    // The choice whose text is the whole of the list's text in either case (at most 38 characters
    // are read). Any other text gives `fallback` and has `fallbackText` written back.
    int ReadItem(int id, std::span<const ListItem> items, int fallback, const char *fallbackText);
};

// The most characters a number is read from at each width.
std::size_t CharsOf(Width width);

}  // namespace kelvor
