#include "platform/framework/accelerator_table.h"

namespace platform {
namespace {

// Keypad state is not a modifier the user holds.
Qt::KeyboardModifiers Held(Qt::KeyboardModifiers m) {
    return m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool Matches(const AcceleratorEntry &entry, const KeyStroke &stroke) {
    const Qt::KeyboardModifiers held = Held(stroke.modifiers);
    switch (entry.kind) {
    case AcceleratorEntry::Kind::Character:
        // Ctrl and Alt combinations type no character of their own: they are
        // commands and mnemonics, not text.
        if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        return stroke.text.size() == 1 && stroke.text[0] == QChar(entry.key);
    case AcceleratorEntry::Kind::AltKey:
        return held == Qt::AltModifier && stroke.key == int(Qt::Key_A) + (entry.key - 'A');
    }
    return false;
}

}  // namespace

int TranslateAccelerator(AcceleratorTable table, const KeyStroke &stroke) {
    for (const AcceleratorEntry &entry : table)
        if (Matches(entry, stroke)) return entry.command;
    return 0;
}

}  // namespace platform
