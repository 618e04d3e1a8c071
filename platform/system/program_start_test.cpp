#include "platform/system/program_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::ShowCommand;

std::string OwnDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// A scratch tree with programs that report how they were started into a file of the test's choosing.
class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qstart-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        savedCwd_ = fs::current_path();
        setenv("QSTART_OUT", (root_ / "out").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        unsetenv("QSTART_OUT");
        unsetenv("QUANTARA_SHOWCMD");
        fs::current_path(savedCwd_);
        for (const fs::path &p : besideOwn_) fs::remove(p);
        fs::remove_all(root_);
    }
    // A shell script (the program itself is a script; StartProgram runs no shell of its own).
    fs::path MakeProgram(const fs::path &dir, const std::string &name, const std::string &tag, bool executable = true) {
        fs::create_directories(dir);
        const fs::path p = dir / name;
        std::ofstream(p) << "#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s %s %s|' \"" << tag
                         << "\" \"$QUANTARA_SHOWCMD\" \"$*\" >> \"$QSTART_OUT.tmp\"\n"
                            "env | grep -c '^QUANTARA_SHOWCMD=' >> \"$QSTART_OUT.tmp\"\n"
                            "mv \"$QSTART_OUT.tmp\" \"$QSTART_OUT\"\n";
        fs::permissions(p, executable ? fs::perms(0755) : fs::perms(0644));
        return p;
    }
    // What the started program wrote, waiting for it a while.
    std::string Output() {
        const fs::path out = root_ / "out";
        for (int i = 0; i < 1000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    fs::path root_;
    std::string savedPath_;
    fs::path savedCwd_;
    std::vector<fs::path> besideOwn_;
};

TEST_F(ProgramStartTest, FindsTheProgramOnPathAndPassesTheShowCommand) {
    MakeProgram(root_ / "bin", "qstartprog", "path");
    setenv("PATH", (root_ / "bin").c_str(), 1);
    setenv("QUANTARA_SHOWCMD", "stale", 1);  // ours replaces it, never doubles it
    struct Case {
        const char *line;
        ShowCommand show;
        const char *output;
    };
    const Case cases[] = {
        {"qstartprog.exe", ShowCommand::Maximized, "path maximized |1"},
        {"qstartprog.EXE", ShowCommand::Normal, "path normal |1"},
        {"qstartprog", ShowCommand::Normal, "path normal |1"},
        {"qstartprog.exe a b", ShowCommand::Maximized, "path maximized a b|1"},
    };
    for (const Case &c : cases) {
        fs::remove(root_ / "out");
        ASSERT_TRUE(platform::StartProgram(c.line, c.show)) << c.line;
        EXPECT_EQ(Output(), c.output) << c.line;
    }
}

TEST_F(ProgramStartTest, BesideTheOwnExecutableComesBeforePath) {
    const std::string name = "qstartprog-" + std::to_string(getpid());
    besideOwn_.push_back(MakeProgram(OwnDirectory(), name, "beside"));
    MakeProgram(root_ / "bin", name, "path");
    setenv("PATH", (root_ / "bin").c_str(), 1);
    ASSERT_TRUE(platform::StartProgram(name + ".exe", ShowCommand::Maximized));
    EXPECT_EQ(Output(), "beside maximized |1");
}

TEST_F(ProgramStartTest, StartedProgramRunsOnItsOwn) {
    // Its own session (no signals from the calculator's terminal) and no input taken from it.
    const fs::path p = root_ / "bin" / "qalone";
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "#!/bin/sh\nPATH=/usr/bin:/bin\n"
                        "sid=$(awk '{print $6}' /proc/$$/stat)\n"
                        "[ \"$sid\" = \"$$\" ] && own=own || own=shared\n"
                        "printf '%s %s' \"$own\" \"$(readlink /proc/$$/fd/0)\" > \"$QSTART_OUT.tmp\"\n"
                        "mv \"$QSTART_OUT.tmp\" \"$QSTART_OUT\"\n";
    fs::permissions(p, fs::perms(0755));
    setenv("PATH", (root_ / "bin").c_str(), 1);
    ASSERT_TRUE(platform::StartProgram("qalone.exe", ShowCommand::Maximized));
    EXPECT_EQ(Output(), "own /dev/null");
}

TEST_F(ProgramStartTest, MissingProgramStartsNothing) {
    // Only in the current directory, reachable through "", "." and relative PATH entries.
    MakeProgram(root_ / "cwd", "qstartprog", "cwd");
    MakeProgram(root_ / "cwd" / "rel", "qstartprog", "relative");
    fs::current_path(root_ / "cwd");
    // Present on PATH but not executable, or a directory of that name.
    MakeProgram(root_ / "noexec", "qstartprog", "noexec", false);
    fs::create_directories(root_ / "dirs" / "qstartprog");
    setenv("PATH", (":.:rel:" + (root_ / "noexec").string() + ":" + (root_ / "dirs").string() + ":").c_str(), 1);
    const char *lines[] = {
        "qstartprog.exe", "qstartprog", "./qstartprog", "rel/qstartprog", "", "   ", ".exe", "nosuchprogram.exe"};
    for (const char *line : lines) {
        EXPECT_FALSE(platform::StartProgram(line, ShowCommand::Maximized)) << '"' << line << '"';
        EXPECT_EQ(platform::FindProgram(line), "") << '"' << line << '"';
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(root_ / "out"));
}

TEST_F(ProgramStartTest, AbsolutePathIsUsedAsGiven) {
    const fs::path p = MakeProgram(root_ / "abs", "qstartprog", "absolute");
    setenv("PATH", "/nonexistent", 1);
    ASSERT_TRUE(platform::StartProgram(p.string() + ".exe", ShowCommand::Normal));
    EXPECT_EQ(Output(), "absolute normal |1");
}

TEST_F(ProgramStartTest, ProgramThatCannotBeExecutedIsReportedAsNotStarted) {
    // Executable bit set but no valid interpreter: exec fails after the program was found.
    const fs::path p = root_ / "bin" / "qbroken";
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "#!/nonexistent/interpreter\n";
    fs::permissions(p, fs::perms(0755));
    setenv("PATH", (root_ / "bin").c_str(), 1);
    EXPECT_FALSE(platform::StartProgram("qbroken.exe", ShowCommand::Maximized));
}

}  // namespace

TEST_F(ProgramStartTest, AFileIsStartedByItsPathWithWholeArguments) {
    const fs::path program = MakeProgram(root_ / "a dir", "tool", "file");
    ASSERT_TRUE(platform::StartProgramFile(program.string(), {"one arg", "$HOME"}, ShowCommand::Minimized));
    EXPECT_EQ(Output(), "file minimized one arg $HOME|1");
    EXPECT_FALSE(platform::StartProgramFile("tool", {}, ShowCommand::Normal));
    const fs::path plain = MakeProgram(root_ / "b", "plain", "no", false);
    EXPECT_FALSE(platform::StartProgramFile(plain.string(), {}, ShowCommand::Normal));
}
