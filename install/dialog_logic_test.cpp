/*
 * Checks the installer's window-free helpers with fixed inputs and expected results: number texts,
 * progress and centring first, then the command line parser. The parser returns a variant, so a
 * good line is read through its CommandLine alternative and a faulty one is recognised by its
 * string alternative. The tests share no state and set up neither windows nor folders.
 */
#include "install/dialog_logic.h"

#include <gtest/gtest.h>

#include "install/command_line.h"

namespace install {
namespace {

TEST(DialogNumbers, ThousandsKilobytesAndProgress) {
    // "-123" has four characters, but a comma before its last three would follow a sign, not a
    // digit, so the text stays whole.
    const struct {
        const char *in, *out;
    } groups[] = {{"999", "999"},
                  {"1234", "1,234"},
                  {"1234567", "1,234,567"},
                  {"-123", "-123"},
                  {"-1234", "-1,234"},
                  {"ab1234", "ab1,234"}};
    for (const auto &g : groups) EXPECT_EQ(InsertThousands(g.in), g.out) << g.in;
    // 300 bytes round to 0 kilobytes, which the component form raises to 1.
    EXPECT_EQ(ComponentKilobytesText(300), "1");
    // 1536 / 1024 is exactly 1.5, so this pins rounding halves up.
    EXPECT_EQ(ComponentKilobytesText(1536), "2");
    EXPECT_EQ(ComponentKilobytesText(0), "1");
    EXPECT_EQ(KilobytesText(0), "0");
    EXPECT_EQ(KilobytesText(2000000LL * 1024), "2,000,000");
    EXPECT_EQ(KilobytesText(5000000000000LL), "4,882,812,500");  // past 32 bits
    EXPECT_EQ(ProgressPerMille(0, 0), 0);
    EXPECT_EQ(ProgressPerMille(1024, 0), 0);
    EXPECT_EQ(ProgressPerMille(1, 2), 500);
    EXPECT_EQ(ProgressPerMille(3000, 1000), 1000);  // declared sizes too small: clamped
    // The scaling by 1000 gives 4,000,000,000,000 on the way, so it needs 64-bit arithmetic.
    EXPECT_EQ(ProgressPerMille(4000000000LL, 8000000000LL), 500);
    EXPECT_EQ(ProgressPerMille(-5, 100), 0);
}

TEST(DialogNumbers, CentringStaysOnTheScreen) {
    EXPECT_EQ(CenterCoord(100, 640, 640, 0), 270);
    // Centring gives -30 and the far edge would allow at most 640 - 700 = -60; the lower limit of
    // 0 has to win over both.
    EXPECT_EQ(CenterCoord(700, 640, 640, 0), 0);      // larger than the screen
    // The parent's middle is 650, so the window would start at 550 and end at 750; it is pulled
    // back to 640 - 200.
    EXPECT_EQ(CenterCoord(200, 640, 100, 600), 440);  // would pass the end of the screen
    EXPECT_EQ(CenterCoord(200, 640, 100, 0), 0);      // larger than the parent, would start below 0
}

TEST(CommandLine, OptionsAndTheirFaults) {
    // std::get throws when the parser returned a fault text, so an unexpectedly refused line fails
    // the test.
    const auto ok = [](std::vector<std::string> a) { return std::get<CommandLine>(ParseCommandLine(a)); };
    const CommandLine cl = ok({"install",
                               "/L",
                               "--media",
                               "/m/d1=QUANT_1",
                               "--media",
                               "/m/d2",
                               "--drive",
                               "d=/x=DATA",
                               "--windows",
                               "C:\\",
                               "--as",
                               "A:\\DISK1\\SETUP.EXE",
                               "--shift",
                               "extra"});
    EXPECT_TRUE(cl.logging);
    ASSERT_EQ(cl.media.size(), 2u);
    EXPECT_EQ(cl.media[0].folder, "/m/d1");
    EXPECT_EQ(cl.media[0].label, "QUANT_1");
    EXPECT_EQ(cl.media[1].label, "");
    // The drive letter is given in lower case and comes back in upper case.
    EXPECT_EQ(cl.drives[0].first, 'D');
    EXPECT_EQ(cl.drives[0].second.label, "DATA");
    EXPECT_EQ(cl.windows, "C:\\");
    EXPECT_TRUE(cl.shift);
    for (const char *first : {"/l", "/L"}) EXPECT_TRUE(ok({"install", first}).logging);
    // These near misses are accepted as arguments, but they do not switch logging on.
    for (const char *first : {"/Log", "-L", "L", "/l "}) EXPECT_FALSE(ok({"install", first}).logging) << first;
    // The switch counts directly after the program name, not behind another argument.
    EXPECT_FALSE(ok({"install", "x", "/L"}).logging);
    // In order: an unknown option, a missing value, a drive that is no letter, a missing equals
    // sign, two paths without a drive, and a label without a folder.
    for (const std::vector<std::string> &bad :
         std::vector<std::vector<std::string>>{{"install", "--bogus"},
                                               {"install", "--media"},
                                               {"install", "--drive", "1=/x"},
                                               {"install", "--drive", "C/x"},
                                               {"install", "--windows", "\\WINDOWS"},
                                               {"install", "--as", "INSTALL.EXE"},
                                               {"install", "--media", "=L"}})
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseCommandLine(bad))) << bad[1];
}

}  // namespace
}  // namespace install
