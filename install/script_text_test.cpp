/*
 * Pins the text rules with tables of inputs and expected results, one test per group of functions.
 * The line tests go through ParseScriptLine, while the others call the field, macro, directory and
 * number functions directly. Component lines are checked as a chain, with the rest from
 * ParseLeadingNumber fed to ComponentName.
 */
#include "install/script_text.h"

#include <gtest/gtest.h>

namespace install {
namespace {

TEST(ScriptLine, CommentsBlanksHeadersAndKeys) {
    // The text column is compared for headers and the key and value columns for keys; on ignored
    // lines just the kind counts.
    const struct {
        const char *raw;
        ScriptLine::Kind kind;
        const char *key, *value, *text;
    } cases[] = {
        {"OKBOX=Note,Insert disk 2 ; later", ScriptLine::Key, "OKBOX", "Note,Insert disk 2", ""},
        {"MKDIR = \\APP", ScriptLine::Key, "MKDIR", " \\APP", ""},
        {"path=C:\\Program", ScriptLine::Key, "PATH", "C:\\Program", ""},
        {"\\APP\\=\\*.EX_", ScriptLine::Key, "\\APP\\", "\\*.EX_", ""},  // the backslash lies between A and z
        {"KEY.. =v", ScriptLine::Key, "KEY", "v", ""},
        {"=value", ScriptLine::Key, "", "value", ""},
        {"[Program files]   ", ScriptLine::Header, "", "", "[Program files]"},
        {"X=a[b", ScriptLine::Header, "", "", "X=a[b"},
        {"; [GROUPS]", ScriptLine::Ignored, "", "", ""},
        {"just words", ScriptLine::Ignored, "", "", ""},
    };
    for (const auto &c : cases) {
        const ScriptLine l = ParseScriptLine(c.raw);
        EXPECT_EQ(l.kind, c.kind) << c.raw;
        if (c.kind == ScriptLine::Key) {
            EXPECT_EQ(l.key, c.key) << c.raw;
            EXPECT_EQ(l.value, c.value) << c.raw;
        }
        if (c.kind == ScriptLine::Header) {
            EXPECT_EQ(l.text, c.text) << c.raw;
        }
    }
}

TEST(ScriptLine, TheRestPastTwoHundredFiftyFiveCharactersIsDropped) {
    const std::string raw = "OKBOX=," + std::string(300, 'x');
    // "OKBOX=" takes 6 of the 255 characters, which leaves 249 for the value: the comma and 248 of
    // the 300 x.
    EXPECT_EQ(ParseScriptLine(raw).value.size(), kScriptLineChars - 6);
}

TEST(ScriptText, FieldsWithTooFewCommasRepeatTheRemainder) {
    std::string rest = "Main,PROG.EXE";
    EXPECT_EQ(NextField(rest), "Main");
    // With no comma left the call gives an empty field and keeps the remainder, so asking again
    // would give the same result.
    EXPECT_EQ(NextField(rest), "");
    EXPECT_EQ(rest, "PROG.EXE");
    std::string none = "Please wait";
    EXPECT_EQ(NextField(none), "");
    EXPECT_EQ(none, "Please wait");
}

TEST(ScriptText, MacrosAndTheDirectoryNormalForm) {
    const struct {
        const char *in, *out;
    } dirs[] = {{"C:\\APP", "\\APP\\"},
                {"APP\\BIN", "\\APP\\BIN\\"},
                {"", "\\\\"},
                {"C:", "\\\\"},
                {"\\", "\\\\"},
                {"\\X\\", "\\X\\"}};
    for (const auto &d : dirs) {
        std::string t = d.in;
        NormalizeDir(t);
        EXPECT_EQ(t, d.out) << d.in;
    }
    // One call replaces the first "+D" and the first "+W", so the later ones stay as written. The
    // macro letters are case-sensitive, which leaves "+dX" alone.
    const struct {
        const char *in, *target, *out;
    } macros[] = {
        {"+DPROG.EXE", "\\APP\\", "\\APP\\PROG.EXE"},
        {"+DX +DY +WZ +W", "\\APP\\", "\\APP\\X +DY C:\\WINDOWS\\Z +W"},
        {"+DX", "\\\\", "\\X"},
        {"+dX", "\\APP\\", "+dX"},
    };
    for (const auto &m : macros) {
        std::string t = m.in;
        ExpandMacros(t, m.target, "C:\\WINDOWS\\");
        EXPECT_EQ(t, m.out) << m.in;
    }
}

TEST(ScriptText, NumbersOfTheComponentLines) {
    EXPECT_EQ(ConvertInteger("20"), 20);
    EXPECT_EQ(ConvertInteger("$14"), 20);
    EXPECT_EQ(ConvertInteger("-3"), -3);
    EXPECT_EQ(ConvertInteger("+$ff"), 255);
    EXPECT_EQ(ConvertInteger("$FFFFFFFF"), -1);
    // "A" is no decimal digit, the blank in "1 " is not skipped, and "$" and "-" have no digits
    // after the prefix. "4294967296" fails inside the digit loop, "2147483648" only at the final
    // range test.
    for (const char *bad : {"", "A", "12AB", "1 ", "$", "-", "4294967296", "2147483648"})
        EXPECT_FALSE(ConvertInteger(bad).has_value()) << bad;
    const struct {
        const char *value;
        std::int32_t size;
        const char *name;
    } lines[] = {
        {"$400,Help files", 1024, "Help files"},
        {"1024,,Fonts,,", 1024, "Fonts"},
        {"12AB,Tools", 0, "Tools"},
        {"  2048 , Program", 2048, "Program"},
        {",,,", 0, ""},
    };
    for (const auto &l : lines) {
        const LeadingNumber n = ParseLeadingNumber(l.value);
        EXPECT_EQ(n.size, l.size) << l.value;
        EXPECT_EQ(ComponentName(n.rest), l.name) << l.value;
    }
}

}  // namespace
}  // namespace install
