// The program itself: a faulty command line ends it with a message and exit code 2, before any
// window and before the script is read.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/dos/test_tree.h"

namespace {

struct Result {
    int code;
    std::string err;
};

// The shell splits args and takes one level of backslashes, so four in the source reach the
// program as one. 2>&1 stands before >/dev/null: stderr goes to the pipe and stdout is thrown
// away. The data folder lies in the test tree, which keeps a default drive C: out of the user's
// own.
Result RunProgram(const std::string &args, const std::string &home) {
    const std::string command = "cd '" + home + "' && env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_DATA_HOME='" + home +
                                "/data' '" INSTALL_PROGRAM "' " + args + " 2>&1 >/dev/null </dev/null";
    FILE *p = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), p) != nullptr) out += buf.data();
    const int status = pclose(p);
    // An end by a signal gives -1, which cannot be mistaken for an exit code.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(InstallProgram, AFaultyCommandLineEndsWithCodeTwo) {
    dos::testing::TestTree tree;
    // A script that shows a box as soon as it is read.
    tree.Put("INSTALL.INI", "[CONTROL]\r\nOKBOX=Never,shown\r\n");
    const struct {
        const char *args;
        const char *message;
    } cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"/L --media", "option --media needs a value"},
        {"--drive 9=/tmp", "--drive needs X=FOLDER[=LABEL]"},
        {"--drive D=/", "drive D: cannot be /"},
        {"--media /", "a media folder cannot be a drive"},
        {"--as Q:\\\\INSTALL.EXE", "--as names no mapped drive"},
        {"--windows E:\\\\WINDOWS", "--windows names no mapped drive"},
        {"--windows WINDOWS", "--windows needs a DOS path with its drive"},
    };
    for (const auto &c : cases) {
        const Result r = RunProgram(c.args, tree.Root());
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
}

}  // namespace
