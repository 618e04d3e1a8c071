// sablet on input it can't take, over plain streams: a NUL byte and whole numbers too large for
// their variable stop the program like any text that is no number, and every run ends in time.
#include "platform/console/piped_session_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

constexpr int kTimeLimitSeconds = 20;

const std::string kStop = "\nerror: serious entry error\nStopping the program\nPress Q(q) to close the window";

struct Case {
    const char *name;
    std::string input;
    std::string lastPrompt;  // the prompt whose answer stops the program
    std::string notShown;    // what a wrapped number would have led to
    int exitCode;
};

TEST(SabletBadInput, StopsInTimeAtTheAnswerItCantTake) {
    const Case cases[] = {
        {"a NUL for alpha", "\0\n"s, "Enter alpha: ", "enter tail", 1},
        {"a NUL after a refused alpha", "1\0\n"s, "\nalpha must be 0<alpha<1.0\nEnter alpha: ", "enter tail", 1},
        {"a NUL after the tail on its line", "0.05\n2\0\n2\n"s, "enter margins:(0,1,2): ", "enter n11", 1},
        {"a tail that wraps to 2",
         "0.05\n4294967298\n2\n1\n4\n4\n1\n",
         "enter tail:(0-LEFT, 1-RIGHT, 2-TWO): ",
         "enter margins",
         1},
        {"n11 that wraps to 1", "0.05\n2\n2\n4294967297\n4\n4\n1\n", "enter n11: ", "enter n12", 1},
        {"n22 that wraps to a negative count", "0.05\n2\n2\n1\n4\n4\n2147483648\n", "enter n22: ", "nij < 0", 1},
        {"the stop's key read after it", "0.05\n2\n2\n-4294967295\nxq", "enter n11: ", "enter n12", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = platform::console::testing::RunPiped(
            SABLET_PATH, c.input, std::filesystem::temp_directory_path(), kTimeLimitSeconds);
        ASSERT_FALSE(run.stopped) << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.output.find(c.lastPrompt + kStop), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(c.notShown), std::string::npos) << run.output;
    }
}

}  // namespace
