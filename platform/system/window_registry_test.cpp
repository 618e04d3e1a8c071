/*
 * Tests the registry from both ends: peer processes that publish windows and print the requests
 * they get, registrations made inside the test process, and the request protocol served directly
 * over a socket pair. The fixture points XDG_RUNTIME_DIR at a fresh directory before each of its
 * tests, and a Peer started afterwards inherits it, so both sides meet in the same registry. A
 * test reads the peer's "ready" line before it looks for the window, since the lookup would
 * otherwise race the peer's start. Later lines and exit codes show which requests arrived and in
 * what order.
 */
#include "platform/system/window_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/system/registry_entries.h"
#include "platform/system/registry_protocol.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawn is how a peer gets the
// XDG_RUNTIME_DIR set by SetUp.
extern char **environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every test gets its own runtime directory, inherited by the peers it starts.
class WindowRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qreg-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        runtime_ = tmpl;
        if (const char *before = getenv("XDG_RUNTIME_DIR")) saved_ = before;
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override {
        RestoreRuntimeDir();
        fs::remove_all(runtime_);
    }
    // The test program's own registry (its main's) comes back for the tests after this one.
    void RestoreRuntimeDir() {
        // An empty saved_ stands for a variable that was unset or empty before; either way it ends
        // up unset.
        if (saved_.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
    }
    std::string runtime_;
    std::string saved_;
};

// A window_peer process whose stdout we read line by line.
class Peer {
public:
    Peer(const std::string &caption, const std::string &mode = "normal") {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string path = WINDOW_PEER_PATH;
        char *argv[] = {path.data(), const_cast<char *>(caption.c_str()), const_cast<char *>(mode.c_str()), nullptr};
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its copy of the write end; otherwise the pipe never reports its end
        // and NextLine would sit out its 10 s after the peer has exited.
        close(fds[1]);
        out_ = fds[0];
    }
    ~Peer() {
        // pid_ stays 0 when the spawn failed, and kill(0, ...) would signal the test's whole
        // process group. A reaped id is skipped too, as the system may have given it to another
        // process.
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    pid_t pid() const { return pid_; }
    // Next line the peer printed, or "" after 10 s / at its end.
    std::string NextLine() {
        std::string line;
        char c;
        for (;;) {
            pollfd p{out_, POLLIN, 0};
            // The 10 s apply to each byte, not to the whole line, and text read before a timeout
            // or the end is returned as it stands.
            if (poll(&p, 1, 10000) <= 0) return line;
            if (read(out_, &c, 1) != 1) return line;
            if (c == '\n') return line;
            line.push_back(c);
        }
    }
    // Exit code, or -1 when it was killed by a signal.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        // SIGKILL cannot be caught, so the peer has no chance to clean up its entry. Waiting
        // afterwards frees the process id, which a zombie would still hold.
        kill(pid_, SIGKILL);
        Wait();
    }

private:
    pid_t pid_ = 0;
    int out_ = -1;
    bool reaped_ = false;
};

TEST_F(WindowRegistryTest, CaptionMustMatchExactly) {
    Peer peer("ANOVA Power");
    ASSERT_EQ(peer.NextLine(), "ready");
    struct Case {
        const char *query;
        bool found;
    };
    const Case cases[] = {
        {"ANOVA Power", true},
        {"ANOVA power", false},
        {"ANOVA Power ", false},
        {" ANOVA Power", false},
        {"ANOVA", false},
        {"", false},
        {"Fisher's Exact Test Power", false},
    };
    for (const Case &c : cases) EXPECT_EQ(platform::FindWindowByCaption(c.query), c.found) << '"' << c.query << '"';
}

TEST_F(WindowRegistryTest, CloseProgramClosesThenPostsQuitAndThePeerEnds) {
    Peer peer("ANOVA Power");
    ASSERT_EQ(peer.NextLine(), "ready");
    EXPECT_TRUE(platform::CloseProgramByCaption("ANOVA Power"));
    EXPECT_EQ(peer.NextLine(), "close");
    EXPECT_EQ(peer.NextLine(), "quit 0");
    EXPECT_EQ(peer.Wait(), 0);
    EXPECT_FALSE(platform::FindWindowByCaption("ANOVA Power"));
}

TEST_F(WindowRegistryTest, NoQuitIsPostedToAProgramThatEndedOnClose) {
    Peer peer("Fisher's Exact Test Power", "exit-on-close");
    ASSERT_EQ(peer.NextLine(), "ready");
    // Still true: a peer that goes away while handling the request counts as Answered, although it
    // sent no "done".
    EXPECT_TRUE(platform::CloseProgramByCaption("Fisher's Exact Test Power"));
    EXPECT_EQ(peer.NextLine(), "close");
    EXPECT_EQ(peer.NextLine(), "");  // no "quit" line: it ended in its close handler
    EXPECT_EQ(peer.Wait(), 3);
}

TEST_F(WindowRegistryTest, OnlyTheFirstWindowFoundIsClosed) {
    Peer first("ANOVA Power");
    ASSERT_EQ(first.NextLine(), "ready");
    // Started only after the first is ready, so its entry name carries a later time and the first
    // is tried first.
    Peer second("ANOVA Power");
    ASSERT_EQ(second.NextLine(), "ready");
    EXPECT_TRUE(platform::CloseProgramByCaption("ANOVA Power"));
    EXPECT_EQ(first.NextLine(), "close");
    EXPECT_EQ(first.NextLine(), "quit 0");
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_TRUE(platform::FindWindowByCaption("ANOVA Power"));  // the second copy stays open
    EXPECT_TRUE(platform::CloseWindowByCaption("ANOVA Power"));
    EXPECT_EQ(second.NextLine(), "close");
    EXPECT_TRUE(platform::FindWindowByCaption("ANOVA Power"));  // a close alone does not end it
}

TEST_F(WindowRegistryTest, CloseGivesUpWhenThePeerDoesNotAnswer) {
    Peer peer("Quantara Help", "hang");
    ASSERT_EQ(peer.NextLine(), "ready");
    // The window is found and takes the request, but no answer comes within 300 ms, so the result
    // is NoAnswer and the call returns false.
    EXPECT_FALSE(platform::CloseWindowByCaption("Quantara Help", 300));
    EXPECT_EQ(peer.NextLine(), "close");
    EXPECT_FALSE(platform::CloseProgramByCaption("Quantara Help", 300));
    peer.Kill();
}

TEST_F(WindowRegistryTest, NothingToCloseWhenNoWindowHasTheCaption) {
    EXPECT_FALSE(platform::CloseWindowByCaption("Quantara Help"));
    EXPECT_FALSE(platform::CloseProgramByCaption("ANOVA Power"));
}

TEST_F(WindowRegistryTest, StaleEntriesAreSkippedAndRemoved) {
    const std::string dir = platform::WindowRegistryDirectory();
    ASSERT_FALSE(dir.empty());
    // A peer killed without a chance to remove its entry: a dead process id.
    Peer dead("ANOVA Power");
    ASSERT_EQ(dead.NextLine(), "ready");
    dead.Kill();
    // A live process id (ours) whose socket nobody listens on.
    ASSERT_TRUE(platform::registry::WriteEntry(dir, "0000000000000001-1-0", getpid(), "ANOVA Power"));
    ASSERT_EQ(platform::registry::ReadEntries(dir).size(), 2u);

    // Both cleanup paths of FirstLive run here: the killed peer fails ProcessAlive, while our own
    // id passes it and its entry is removed only when the connection reports Gone.
    EXPECT_FALSE(platform::FindWindowByCaption("ANOVA Power"));
    EXPECT_TRUE(platform::registry::ReadEntries(dir).empty());

    // Stale entries older than a live window do not hide it.
    ASSERT_TRUE(platform::registry::WriteEntry(dir, "0000000000000001-1-0", getpid(), "ANOVA Power"));
    // The planted entry's time part, 0000000000000001, is 1 ns after the epoch, so it sorts ahead
    // of this peer's and must be passed first.
    Peer live("ANOVA Power");
    ASSERT_EQ(live.NextLine(), "ready");
    EXPECT_TRUE(platform::CloseProgramByCaption("ANOVA Power"));
    EXPECT_EQ(live.NextLine(), "close");
    EXPECT_EQ(live.Wait(), 0);
}

TEST_F(WindowRegistryTest, MalformedEntriesAreIgnored) {
    const std::string dir = platform::WindowRegistryDirectory();
    ASSERT_FALSE(dir.empty());
    const std::string me = std::to_string(getpid());
    // Each body breaks the form of a process id, a line end and a caption. In turn: nothing at
    // all, no line end, an empty id, letters, zero, a negative id and one above the 32-bit limit
    // of 2147483647.
    const char *bodies[] = {"",
                            "ANOVA Power",
                            "\nANOVA Power",
                            "abc\nANOVA Power",
                            "0\nANOVA Power",
                            "-5\nANOVA Power",
                            "12345678901\nANOVA Power"};
    int n = 0;
    for (const char *body : bodies) {
        std::ofstream(dir + "/00000000000000" + std::to_string(10 + n++) + "-1-0.win") << body;
    }
    // A FIFO in place of an entry must not stall the lookup.
    ASSERT_EQ(mkfifo((dir + "/0000000000000099-1-0.win").c_str(), 0600), 0);
    EXPECT_FALSE(platform::FindWindowByCaption("ANOVA Power"));
    // A live window is still found among them.
    platform::WindowRegistration window("ANOVA Power", {});
    EXPECT_TRUE(platform::FindWindowByCaption("ANOVA Power"));
}

TEST_F(WindowRegistryTest, HandlersRunOnTheListenerThreadAndFollowARetitle) {
    // Declared before the window, so they outlive it: its destructor joins the listener thread
    // before these locals go.
    std::atomic<int> closes{0};
    std::thread::id handlerThread;
    platform::WindowRegistration window("Console",
                                        {[&] {
                                             handlerThread = std::this_thread::get_id();
                                             ++closes;
                                         },
                                         nullptr});
    ASSERT_TRUE(window.IsActive());
    window.SetCaption("ANOVA Power");
    // SetCaption rewrites the one entry instead of adding another, so the old caption is gone at
    // once.
    EXPECT_FALSE(platform::FindWindowByCaption("Console"));
    EXPECT_TRUE(platform::FindWindowByCaption("ANOVA Power"));
    // No quit handler: the quit request is dropped, the close still answered.
    EXPECT_TRUE(platform::CloseProgramByCaption("ANOVA Power"));
    EXPECT_EQ(closes.load(), 1);
    EXPECT_NE(handlerThread, std::this_thread::get_id());
}

TEST_F(WindowRegistryTest, EntryIsGoneOnceTheRegistrationEnds) {
    {
        platform::WindowRegistration window("Quantara Help", {});
        EXPECT_TRUE(platform::FindWindowByCaption("Quantara Help"));
    }
    EXPECT_FALSE(platform::FindWindowByCaption("Quantara Help"));
    EXPECT_TRUE(platform::registry::ReadEntries(platform::WindowRegistryDirectory()).empty());
}

// One connection served from a socket pair, as the listener serves an accepted one.
struct Served {
    int closes = 0;
    // -1 means that the quit handler did not run; no case sends it as an exit code.
    int quitCode = -1;
    std::string answer;
};

// Both ends of the pair belong to this process, so the caller's user is the current one. A foreign
// caller is imitated by changing `allowed` instead: with me + 1 the credentials no longer match.
Served Serve(const std::string &request, uid_t allowed) {
    Served s;
    int pair[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair), 0);
    EXPECT_EQ(write(pair[0], request.data(), request.size()), static_cast<ssize_t>(request.size()));
    // Ends the request, so an unfinished line such as "close" meets the end of input at once
    // instead of a wait for more.
    shutdown(pair[0], SHUT_WR);
    platform::WindowRequestHandlers h{[&] { ++s.closes; }, [&](int code) { s.quitCode = code; }};
    platform::registry::ServeConnection(pair[1], h, allowed);
    close(pair[1]);
    char buf[64];
    const ssize_t n = read(pair[0], buf, sizeof buf);
    // The other end is closed already, so read does not have to wait. A dropped request gives 0 or
    // an error, and both leave the answer empty.
    if (n > 0) s.answer.assign(buf, static_cast<std::size_t>(n));
    close(pair[0]);
    return s;
}

TEST(WindowRegistryProtocol, OnlyKnownRequestsOfThisUserAreServed) {
    const uid_t me = geteuid();
    struct Case {
        const char *request;
        uid_t allowed;
        int closes;
        int quitCode;
        const char *answer;
    };
    // A request must match as a whole line: wrong case, extra words, a missing or non-numeric code
    // and a missing line end each lead to a silent drop.
    const Case cases[] = {
        {"close\n", me, 1, -1, "done\n"},
        {"quit 0\n", me, 0, 0, "done\n"},
        {"quit -7\n", me, 0, -7, "done\n"},
        {"close\n", me + 1, 0, -1, ""},  // a caller of another user
        {"quit 0\n", me + 1, 0, -1, ""},
        {"hello\n", me, 0, -1, ""},
        {"CLOSE\n", me, 0, -1, ""},
        {"close now\n", me, 0, -1, ""},
        {"quit\n", me, 0, -1, ""},
        {"quit x\n", me, 0, -1, ""},
        {"quit 1 2\n", me, 0, -1, ""},
        {"close", me, 0, -1, ""},  // no line end before the caller hung up
        {"", me, 0, -1, ""},
    };
    for (const Case &c : cases) {
        const Served s = Serve(c.request, c.allowed);
        EXPECT_EQ(s.closes, c.closes) << c.request;
        EXPECT_EQ(s.quitCode, c.quitCode) << c.request;
        EXPECT_EQ(s.answer, c.answer) << c.request;
    }
}

TEST_F(WindowRegistryTest, DirectoryIsPrivateToItsOwner) {
    const std::string dir = platform::WindowRegistryDirectory();
    EXPECT_EQ(dir, runtime_ + "/quantara");
    struct stat st {};
    // lstat does not follow links, so a symbolic link in this place would fail the S_ISDIR check.
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());

    // Widened permissions of our own directory are narrowed again.
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(platform::WindowRegistryDirectory(), dir);
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(WindowRegistryTest, UnsafeRuntimeDirectoryFallsBackToTmp) {
    const std::string fallback = "/tmp/quantara-" + std::to_string(geteuid());
    // A symbolic link in place of the directory is refused.
    fs::create_directory(runtime_ + "/elsewhere");
    // The target is an ordinary directory of this user, so the link itself is the only reason for
    // a refusal.
    fs::create_directory_symlink(runtime_ + "/elsewhere", runtime_ + "/quantara");
    EXPECT_EQ(platform::WindowRegistryDirectory(), fallback);
    fs::remove(runtime_ + "/quantara");
    // A directory owned by someone else is refused (needs root to set up).
    if (geteuid() == 0) {
        fs::create_directory(runtime_ + "/quantara");
        ASSERT_EQ(chown((runtime_ + "/quantara").c_str(), 65534, 65534), 0);
        EXPECT_EQ(platform::WindowRegistryDirectory(), fallback);
    }
    // No runtime directory at all.
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platform::WindowRegistryDirectory(), fallback);
}

}  // namespace
