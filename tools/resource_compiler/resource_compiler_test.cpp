#include "emit.h"
#include "resource_file.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

const char *kGood = R"dlg(# a comment
dialog 3100
caption "Fisher's \"exact\""
style 0x90cf0000
at 1,2
size 30x40
font "System" 10

controls
| id  | kind           | text        | at   | size  | help line              |
|-----|----------------|-------------|------|-------|------------------------|
| 121 | edit notab     |             | 1,2  | 3x4   | "a | bar (and parens)" |
| -1  | label centre   | "two\nlines"| 5,6  | 7x8   |                        |
| 126 | label          | "x"         | 5,6  | 7x8   | @3D1                   |
| 1   | radio group    | "&Q"        | 9,10 | 11x12 |                        |

fonts
| id  | points | value | face     |
| 121 | 10     | 1     | "System" |
| -1  | 10     | 1     | "System" |
)dlg";

TEST(ResourceCompiler, ReadsTheTablesAsTheyStand) {
    const DialogFile f = ParseDialogFile("t.dlg", kGood);
    EXPECT_EQ(f.id, 3100);
    EXPECT_EQ(f.caption, "Fisher's \"exact\"");
    EXPECT_EQ(f.style, 0x90cf0000u);
    EXPECT_EQ(f.cx, 30);
    EXPECT_EQ(f.cy, 40);
    EXPECT_EQ(f.fontFace, "System");
    EXPECT_EQ(f.fontPoints, 10);
    ASSERT_EQ(f.controls.size(), 4u);
    EXPECT_EQ(f.controls[0].attribute.value_or(""), "@HELPMSG1(a | bar (and parens))");
    EXPECT_EQ(f.controls[0].modifiers, std::vector<std::string>{"notab"});
    EXPECT_EQ(f.controls[1].text, "two\nlines");
    EXPECT_EQ(f.controls[1].id, -1);
    EXPECT_EQ(f.controls[2].attribute.value_or(""), "@3D1");
    EXPECT_EQ(f.controls[3].kind, "radio");
    EXPECT_TRUE(f.hasFontSection);
    ASSERT_EQ(f.fonts.size(), 2u);
    EXPECT_EQ(f.fonts[1].id, -1);
    const std::string cpp = EmitCpp(f);
    EXPECT_NE(cpp.find("ControlKind::RadioButton, kGroup"), std::string::npos);
    // The resource is named by its id, for the program's list of templates to register.
    EXPECT_NE(cpp.find("const platform::DialogResource resource_3100{3100, "), std::string::npos);
    EXPECT_NE(cpp.find(", {\"System\", 10}};"), std::string::npos);
    // A template without a font of its own leaves the kit's.
    EXPECT_NE(EmitCpp(ParseDialogFile("t.dlg", "dialog 100\nat 1,1\nsize 9x9\n")).find(", {nullptr, 0}};"),
              std::string::npos);
}

TEST(ResourceCompiler, RefusesWhatTheKitCannotUse) {
    const std::string head = "dialog 100\nat 1,1\nsize 9x9\ncontrols\n| id | kind | text | at | size | help |\n";
    struct Case {
        const char *what;
        std::string text;
        const char *message;
    };
    const Case cases[] = {
        {"unknown kind", head + "| 1 | slider | | 1,1 | 1x1 | |\n", "unknown kind 'slider'"},
        {"unknown modifier", head + "| 1 | edit wide | | 1,1 | 1x1 | |\n", "unknown modifier 'wide'"},
        {"id twice", head + "| 1 | edit | | 1,1 | 1x1 | |\n| 1 | edit | | 1,1 | 1x1 | |\n", "used twice"},
        {"help too long", head + "| 1 | edit | | 1,1 | 1x1 | \"" + std::string(90, 'h') + "\" |\n", "longer than 89"},
        {"help without id", head + "| -1 | label | | 1,1 | 1x1 | \"h\" |\n", "without an id"},
        {"five cells", head + "| 1 | edit | | 1,1 | 1x1 |\n", "six cells"},
        {"bad size", head + "| 1 | edit | | 1,1 | 1,1 | |\n", "separated by 'x'"},
        {"open quote", head + "| 1 | edit | \"x | 1,1 | 1x1 | |\n", "unterminated"},
        {"bare help", head + "| 1 | edit | | 1,1 | 1x1 | help |\n", "quoted text"},
        {"no size", "dialog 100\nat 1,1\n", "needs"},
        {"unknown line", "dialog 100\ncolour red\n", "unknown line 'colour'"},
        {"font without a size", "dialog 100\nat 1,1\nsize 9x9\nfont \"System\"\n", "expected a number"},
        {"font of no size", "dialog 100\nat 1,1\nsize 9x9\nfont \"System\" 0\n", "font size"},
        {"font without a face", "dialog 100\nat 1,1\nsize 9x9\nfont \"\" 10\n", "face name"},
        {"not latin-1", head + "| 1 | edit | | 1,1 | 1x1 | \"\xE2\x82\xAC\" |\n", "cannot hold"},
        {"definitions none with help",
         "dialog 100\nat 1,1\nsize 9x9\ndefinitions none\ncontrols\n|h|h|h|h|h|h|\n"
         "| 1 | edit | | 1,1 | 1x1 | \"h\" |\n",
         "definitions none"},
    };
    for (const Case &c : cases) {
        try {
            EmitCpp(ParseDialogFile("t.dlg", c.text));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Error &e) {
            EXPECT_NE(e.message.find(c.message), std::string::npos) << c.what << ": " << e.message;
            EXPECT_EQ(e.message.rfind("t.dlg:", 0), 0u) << e.message;
        }
    }
}

}  // namespace
}  // namespace rc
