#pragma once
// Accelerator tables: keys that send a menu command to the frame, searched in order.
#include <QKeyEvent>
#include <QString>
#include <span>

namespace platform {

struct AcceleratorEntry {
    enum class Kind {
        Character,  // matches the typed character exactly (case included)
        AltKey,     // a key held with Alt alone, whatever it types
    };
    Kind kind;
    char key;  // the character, or for AltKey the upper-case letter of the key
    int command;
};

using AcceleratorTable = std::span<const AcceleratorEntry>;

constexpr AcceleratorEntry Char(char c, int command) { return {AcceleratorEntry::Kind::Character, c, command}; }
constexpr AcceleratorEntry Alt(char c, int command) { return {AcceleratorEntry::Kind::AltKey, c, command}; }

// One key press as the translation sees it.
struct KeyStroke {
    int key = 0;   // Qt::Key of the key pressed
    QString text;  // what it types ("" for none)
    Qt::KeyboardModifiers modifiers;

    static KeyStroke From(const QKeyEvent &e) { return {e.key(), e.text(), e.modifiers()}; }
};

// The command of the first entry that matches, or 0 when none does.
int TranslateAccelerator(AcceleratorTable table, const KeyStroke &stroke);

}  // namespace platform
