/*
 * Checks the parser and encoder against bytes laid out by hand, so a mistake shared by both halves
 * still shows. One sample with two entries and five fonts serves the reading test, which encodes
 * it back to identical bytes, and is the base from which the refusal test makes most of its broken
 * variants.
 */
#include "platform/dialogkit/control_definitions.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes &b, std::initializer_list<int> values) {
    for (int v : values) b.push_back(static_cast<std::uint8_t>(v));
}
void AppendText(Bytes &b, const std::string &s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}

// The layout of resource 3100 written out by hand: two help lines, then the font section
// with five "System" 10-point entries for 121, 1, 123, 128 and the controls without an id.
Bytes FontSectionResource() {
    Bytes b;
    Append(b, {0x2A, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00});
    Append(b, {121, 0});
    AppendText(b, "@HELPMSG1(first (inner) text)");
    b.push_back(0);
    Append(b, {123, 0});
    AppendText(b, "@HELPMSG1(second)");
    b.push_back(0);
    Append(b, {5, 0});
    for (int id : {121, 1, 123, 128, 0xFFFF}) {
        // Low byte first: 121 gives 121, 0 and 0xFFFF gives 0xFF, 0xFF; then come 10 points and
        // the value 1, two bytes apiece.
        Append(b, {id & 0xFF, id >> 8, 10, 0, 1, 0});
        AppendText(b, "System");
        b.push_back(0);
    }
    return b;
}

TEST(ControlDefinitions, ReadsTheFontSection) {
    const Bytes bytes = FontSectionResource();
    const auto defs = ParseControlDefinitions(bytes);
    ASSERT_TRUE(defs.has_value());
    EXPECT_TRUE(defs->hasFontSection);
    ASSERT_EQ(defs->entries.size(), 2u);
    EXPECT_EQ(defs->entries[0].id, 121);
    EXPECT_EQ(HelpLineFor(*defs, 121).value_or(""), "first (inner) text");
    EXPECT_EQ(HelpLineFor(*defs, 123).value_or(""), "second");
    EXPECT_FALSE(HelpLineFor(*defs, 1).has_value());
    const std::uint16_t ids[] = {121, 1, 123, 128, 0xFFFF};
    ASSERT_EQ(defs->fonts.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(defs->fonts[i].id, ids[i]);
        EXPECT_EQ(defs->fonts[i].points, 10);
        EXPECT_EQ(defs->fonts[i].value, 1);
        EXPECT_EQ(defs->fonts[i].face, "System");
    }
    EXPECT_EQ(EncodeControlDefinitions(*defs), bytes);
}

TEST(ControlDefinitions, ReadsAnEmptyFontSectionAndNone) {
    Bytes empty;  // as 3400: the flag set, no font entries
    Append(empty, {0x2A, 0, 1, 0, 0, 0, 1, 0, 101, 0});
    AppendText(empty, "@HELPMSG1(x)");
    // The first zero closes entry 101; the other two are the font count 0, which must be present
    // once the flag is set.
    Append(empty, {0, 0, 0});
    auto defs = ParseControlDefinitions(empty);
    ASSERT_TRUE(defs.has_value());
    EXPECT_TRUE(defs->hasFontSection);
    EXPECT_TRUE(defs->fonts.empty());
    EXPECT_EQ(EncodeControlDefinitions(*defs), empty);

    Bytes none;
    Append(none, {0x2A, 0, 0, 0, 0, 0, 1, 0, 126, 0});
    AppendText(none, "@3D1");
    none.push_back(0);
    defs = ParseControlDefinitions(none);
    ASSERT_TRUE(defs.has_value());
    EXPECT_FALSE(defs->hasFontSection);
    EXPECT_EQ(defs->entries[0].attributes, std::vector<std::string>{"@3D1"});
    EXPECT_FALSE(HelpLineFor(*defs, 126).has_value());
}

TEST(ControlDefinitions, RefusesBytesOffTheLayout) {
    const Bytes good = FontSectionResource();
    struct Case {
        const char *what;
        Bytes bytes;
    };
    Bytes badSignature = good;
    badSignature[0] = 0x2B;
    Bytes badFlag = good;
    badFlag[2] = 2;
    Bytes moreEntries = good;
    // The low byte of the entry count. The third entry then eats into the font section: the font
    // count 5 becomes its id, and the bytes of the first font its strings. The next font's id 1
    // passes for the font count, one font is read askew, and the bytes left after it cause the
    // refusal.
    moreEntries[6] = 3;
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes cut = good;
    // Header 8, id 2, then 10 bytes: the cut falls right after "@HELPMSG1(", so no zero ends the
    // string.
    cut.resize(20);
    Bytes noFaceEnd = good;
    // Takes the second zero after the last face; the face itself is still ended.
    noFaceEnd.pop_back();
    const Case cases[] = {
        {"empty", {}},
        {"short header", {0x2A, 0, 0}},
        {"signature", badSignature},
        {"font flag", badFlag},
        {"count", moreEntries},
        {"bytes left over", trailing},
        {"cut string", cut},
        {"face end", noFaceEnd},
    };
    for (const Case &c : cases) EXPECT_FALSE(ParseControlDefinitions(c.bytes).has_value()) << c.what;
}

TEST(ControlDefinitions, HelpLineRunsToTheLastParenthesis) {
    EXPECT_EQ(HelpLineOf("@HELPMSG1(prob( X < x ))").value_or("?"), "prob( X < x )");
    // Nothing between the parentheses is still a help line, an empty one, as opposed to no value.
    EXPECT_EQ(HelpLineOf("@HELPMSG1()").value_or("?"), "");
    EXPECT_FALSE(HelpLineOf("@HELPMSG1(no end").has_value());
    EXPECT_FALSE(HelpLineOf("@ICON(QUILLON.ICO)").has_value());
}

}  // namespace
}  // namespace platform
