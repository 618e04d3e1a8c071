/*
 * Feeds hand-made key strokes to TranslateAccelerator and compares the command it returns, with 0
 * meaning no match. No window or event loop is needed, because a KeyStroke is plain data.
 */
#include "platform/framework/accelerator_table.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A table with the same traps as a real one: a character listed twice, a letter
// both as a character and with Alt.
constexpr AcceleratorEntry table[] = {
    Char('P', 1),
    Char('I', 2),
    Char('I', 3),
    Alt('A', 4),
    Char('A', 5),
    Char('P', 6),
};

struct Case {
    const char *name;
    KeyStroke stroke;
    int command;
};

// The character rows depend on the typed text, so Caps Lock and Shift both give 1 for "P". For
// Alt+A the character entries refuse the held Alt and the Alt entry gives 4; with Shift alone that
// entry is passed over and Char('A') gives 5. The second 'I' and the second 'P' can never be
// reached, as the search stops at the first match.
const Case cases[] = {
    {"upper P", {Qt::Key_P, "P", Qt::ShiftModifier}, 1},
    {"caps lock P", {Qt::Key_P, "P", Qt::NoModifier}, 1},
    {"lower p", {Qt::Key_P, "p", Qt::NoModifier}, 0},
    {"first I wins", {Qt::Key_I, "I", Qt::ShiftModifier}, 2},
    {"keypad is no modifier", {Qt::Key_P, "P", Qt::ShiftModifier | Qt::KeypadModifier}, 1},
    {"Ctrl+Shift+P types no P", {Qt::Key_P, "\x10", Qt::ShiftModifier | Qt::ControlModifier}, 0},
    {"Alt+Shift+P is no character", {Qt::Key_P, "P", Qt::ShiftModifier | Qt::AltModifier}, 0},
    {"Alt+A", {Qt::Key_A, "a", Qt::AltModifier}, 4},
    {"Alt+Shift+A needs Alt alone", {Qt::Key_A, "A", Qt::AltModifier | Qt::ShiftModifier}, 0},
    {"Ctrl+Alt+A", {Qt::Key_A, "", Qt::AltModifier | Qt::ControlModifier}, 0},
    {"A without Alt is the character", {Qt::Key_A, "A", Qt::ShiftModifier}, 5},
    {"a without Alt", {Qt::Key_A, "a", Qt::NoModifier}, 0},
    {"plain Alt", {Qt::Key_Alt, "", Qt::AltModifier}, 0},
    {"other character", {Qt::Key_X, "X", Qt::ShiftModifier}, 0},
};

TEST(TranslateAccelerator, FirstMatchingEntryGivesTheCommand) {
    for (const Case &c : cases) EXPECT_EQ(TranslateAccelerator(table, c.stroke), c.command) << c.name;
}

TEST(TranslateAccelerator, EmptyTableTranslatesNothing) {
    // The same stroke gives 1 with the table above.
    EXPECT_EQ(TranslateAccelerator({}, {Qt::Key_P, "P", Qt::ShiftModifier}), 0);
}

}  // namespace
}  // namespace platform
