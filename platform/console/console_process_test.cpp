// The run time seen from outside: a console program in its own window or in a terminal, closed by
// another process through the window registry.
#include "platform/system/window_registry.h"

#include <gtest/gtest.h>
#include "platform/console/private_registry_test_support.h"

#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// One probe process and, when it has a terminal, everything read from it. The destructor kills and
// reaps a child that is still running, so a failed ASSERT leaves no process behind.
struct Child {
    pid_t pid = -1;
    int master = -1;  // the terminal's other side, when started in one
    std::string caption;

    ~Child() {
        // Once waitpid has collected the child, the system may give its pid to another process,
        // which this kill would then hit.
        if (pid > 0 && !reaped) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (master >= 0) close(master);
    }
    // Exit status, or -1 when it did not end in time.
    int waitExit(std::chrono::milliseconds limit) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            // Keeps the terminal's buffer from filling up, which would block the child in a write
            // and stop it from ending.
            drain();
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                reaped = true;
                // Takes what the child wrote between the last drain and its end.
                drain();
                // Death by a signal is given as shells do it: SIGKILL, number 9, gives 137.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(5ms);
        }
        return -1;
    }
    // Never blocks: poll has a zero timeout and the loop stops when nothing is ready. A read
    // error, as Linux gives once the child's side is closed, also ends it.
    void drain() {
        if (master < 0) return;
        char buf[512];
        pollfd p{master, POLLIN, 0};
        while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            seen.append(buf, size_t(n));
        }
    }
    // Searches all output so far, so text that came early or was split over two reads is still
    // found.
    bool waitFor(const std::string &text, std::chrono::milliseconds limit = 5000ms) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            drain();
            if (seen.find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    std::string seen;
    bool reaped = false;
};

// Called in the child between fork and exec, so the test process keeps its own environment for the
// next case.
void setProbeEnv(const std::string &console, const std::string &mode, const std::string &caption) {
    setenv("QUANTARA_CONSOLE", console.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("PROBE_MODE", mode.c_str(), 1);
    setenv("PROBE_CAPTION", caption.c_str(), 1);
}

// The pid keeps test processes running at the same time from finding each other's probes.
std::string uniqueCaption(const std::string &what) { return "Console Probe " + what + " " + std::to_string(getpid()); }

void startWindowed(Child &c, const std::string &mode) {
    // Built before the fork, since uniqueCaption uses getpid: parent and child must hold the same
    // caption.
    c.caption = uniqueCaption(mode);
    c.pid = fork();
    if (c.pid == 0) {
        setProbeEnv("window", mode, c.caption);
        execl(CONSOLE_PROBE_PATH, CONSOLE_PROBE_PATH, nullptr);
        // Reached when exec fails. _exit skips the exit handlers and stream buffers inherited from
        // the test process.
        _exit(127);
    }
}

void startInTerminal(Child &c, const std::string &mode) {
    c.caption = uniqueCaption("terminal " + mode);
    // Fills master with the parent's end of the new terminal. For a windowed child it stays -1,
    // which makes drain do nothing.
    c.pid = forkpty(&c.master, nullptr, nullptr, nullptr);
    if (c.pid == 0) {
        setProbeEnv("terminal", mode, c.caption);
        execl(CONSOLE_PROBE_PATH, CONSOLE_PROBE_PATH, nullptr);
        _exit(127);
    }
}

// Polls for about five seconds (500 times 10 ms), because the child needs time to start and
// register.
bool waitRegistered(const std::string &caption) {
    for (int i = 0; i < 500; ++i) {
        if (platform::FindWindowByCaption(caption)) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// The calculator's exit: close request and quit to the program found by caption, in the middle of a
// long computation and at a prompt, in a window and in a terminal.
TEST(ConsoleProcess, CloseRequestFromAnotherProgramEndsIt) {
    for (bool terminal : {false, true}) {
        for (const char *mode : {"compute", "prompt"}) {
            Child c;
            if (terminal)
                startInTerminal(c, mode);
            else
                startWindowed(c, mode);
            ASSERT_GT(c.pid, 0);
            ASSERT_TRUE(waitRegistered(c.caption)) << c.caption;
            EXPECT_TRUE(platform::CloseProgramByCaption(c.caption, 3000)) << c.caption;
            // 0 can come from the close request alone: in "prompt" mode an answered read would
            // return 3, and "compute" never returns.
            EXPECT_EQ(c.waitExit(5000ms), 0) << c.caption;
            EXPECT_FALSE(platform::FindWindowByCaption(c.caption));
        }
    }
}

TEST(ConsoleProcess, TerminalTakesALineThenAFreshKeyAndSetsTheTitle) {
    Child c;
    startInTerminal(c, "echo");
    ASSERT_GT(c.pid, 0);
    ASSERT_TRUE(c.waitFor("n: "));
    // The terminal control sequence that sets the title, with the caption between its start and
    // the closing BEL.
    EXPECT_NE(c.seen.find("\033]0;" + c.caption + "\007"), std::string::npos);
    // Five bytes: 1, 9, DEL, 2, Enter, which leaves 12. The literal is split because "\x7f2" would
    // be read as one longer hex escape.
    ASSERT_EQ(write(c.master,
                    "19\x7f"
                    "2\r",
                    5),
              5);  // typed, one character taken back
    ASSERT_TRUE(c.waitFor("key: "));
    // The echo of the correction: step back, blank out the 9, step back again, then the 2 and the
    // line end.
    EXPECT_NE(c.seen.find("n: 19\b \b2\r\n"), std::string::npos);
    // Sent after the prompt has appeared, so it arrives as a fresh key and not as part of the
    // typed line.
    ASSERT_EQ(write(c.master, "w", 1), 1);
    ASSERT_TRUE(c.waitFor("\rgot 12 w"));
    EXPECT_EQ(c.waitExit(5000ms), 0);
}

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new platform::console::testing::PrivateRegistry);
    return RUN_ALL_TESTS();
}
