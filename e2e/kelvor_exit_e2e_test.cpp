// kelvor ends: the console programs' windows it finds by caption are closed and their
// programs end; a second copy of one of them stays.
#include "e2e/child_process.h"
#include "platform/system/window_registry.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using e2e::ChildProcess;

// Looks every 50 ms and returns as soon as the caption is found. A timeout of 0 returns false
// without looking.
bool WaitFor(const std::string &caption, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (platform::FindWindowByCaption(caption)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class KelvorExit : public ::testing::Test {
protected:
    void SetUp() override {
        // A registry of our own: no other program's windows are found or closed.
        char pattern[] = "/tmp/quantara-e2e-XXXXXX";
        // mkdtemp replaces the X's in the array itself, so the pattern must be writable and is
        // copied only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtimeDir_ = pattern;
        // Must come before a ChildProcess is built: its constructor copies the environment, which
        // is how the peers and kelvor get the same directory as the test.
        setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
    }
    void TearDown() override {
        std::system(("rm -rf '" + runtimeDir_ + "'").c_str());
        unsetenv("XDG_RUNTIME_DIR");
    }

    std::unique_ptr<ChildProcess> Peer(const std::string &caption) {
        auto peer = std::make_unique<ChildProcess>(std::vector<std::string>{WINDOW_PEER_PATH, caption});
        std::string line;
        // Waiting for "ready" before returning fixes the start order, so two peers with one
        // caption come up one after the other.
        EXPECT_TRUE(peer->ReadLine(line, 10000) && line == "ready") << caption;
        return peer;
    }

    std::unique_ptr<ChildProcess> Kelvor() {
        auto kelvor = std::make_unique<ChildProcess>(std::vector<std::string>{KELVOR_PATH},
                                                     std::vector<std::string>{"QT_QPA_PLATFORM=offscreen"});
        EXPECT_TRUE(WaitFor("Quantara", 20000)) << "kelvor's main window never appeared";
        return kelvor;
    }

    // Ends kelvor as its user would: by closing its main window (the start-up box is still up).
    static void CloseKelvor(ChildProcess &kelvor) {
        EXPECT_TRUE(platform::CloseWindowByCaption("Quantara"));
        int code = -1;
        ASSERT_TRUE(kelvor.WaitForExit(15000, code)) << "kelvor did not end";
        EXPECT_EQ(code, 0);
    }

    // The requests a peer reported, up to its end.
    static std::vector<std::string> Requests(ChildProcess &peer) {
        // Stops when ReadLine returns false, at the end of the output or after 5 seconds without a
        // full line, so a peer that stays open cannot hang the test.
        std::vector<std::string> lines;
        std::string line;
        while (peer.ReadLine(line, 5000)) lines.push_back(line);
        return lines;
    }

    std::string runtimeDir_;
};

TEST_F(KelvorExit, ClosesBothConsoleProgramsAndTheyEnd) {
    auto anova = Peer("ANOVA Power");
    auto fisher = Peer("Fisher's Exact Test Power");
    auto kelvor = Kelvor();
    CloseKelvor(*kelvor);
    for (ChildProcess *peer : {anova.get(), fisher.get()}) {
        // The whole list is compared: a second close request or a missing quit fails the test just
        // as a wrong order does.
        EXPECT_EQ(Requests(*peer), (std::vector<std::string>{"close", "quit 0"}));
        int code = -1;
        ASSERT_TRUE(peer->WaitForExit(5000, code));
        EXPECT_EQ(code, 0);
    }
    EXPECT_FALSE(platform::FindWindowByCaption("ANOVA Power"));
    EXPECT_FALSE(platform::FindWindowByCaption("Fisher's Exact Test Power"));
}

TEST_F(KelvorExit, OnlyTheFirstCopyOfAConsoleProgramIsClosed) {
    auto first = Peer("ANOVA Power");
    auto second = Peer("ANOVA Power");
    auto kelvor = Kelvor();
    CloseKelvor(*kelvor);
    int code = -1;
    ASSERT_TRUE(first->WaitForExit(5000, code));
    // The second peer outlives kelvor, and its window is why the caption is still found below. Its
    // ChildProcess destructor kills it when the test ends.
    EXPECT_TRUE(second->Running());
    EXPECT_TRUE(platform::FindWindowByCaption("ANOVA Power"));
}

TEST_F(KelvorExit, EndsQuietlyWhenNothingIsOpen) {
    auto kelvor = Kelvor();
    CloseKelvor(*kelvor);
    // Once its process has ended, kelvor's own window must be gone from the registry too.
    EXPECT_FALSE(platform::FindWindowByCaption("Quantara"));
}

}  // namespace
