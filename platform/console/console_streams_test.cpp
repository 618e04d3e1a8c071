// The console calls as a program sees them, over plain streams.
#include "platform/console/console.h"
#include "platform/console/runtime.h"
#include "platform/console/stdio_backend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace pc = platform::console;
using namespace platform::console::detail;

namespace {

// Two temporary files stand in for the standard streams. They outlive a single run, so one Session
// can run several programs in turn.
struct Session {
    std::FILE *in = std::tmpfile();
    std::FILE *out = std::tmpfile();
    explicit Session(const std::string &input) {
        std::fputs(input.c_str(), in);
        // Puts the reader at the start of the text; a stream also needs such a reposition between
        // writing and reading.
        std::rewind(in);
    }
    ~Session() {
        std::fclose(in);
        std::fclose(out);
    }
    Outcome run(const Program &program) {
        StdioBackend streams(in, out);
        return RunProgram(streams, program);
    }
    // Reads the whole file from its start, so it gives the output of all runs so far.
    std::string output() {
        std::fflush(out);
        std::rewind(out);
        std::string text;
        int c;
        while ((c = std::fgetc(out)) != EOF) text += static_cast<char>(c);
        return text;
    }
};

TEST(ConsoleStreams, PrintsReadsAndKeysInOrder) {
    // Two lines for the two Scanf calls, then "xq" for the two keys. The line end left behind the
    // 2 must not be taken as the first key.
    Session s("0.05\n2\nxq\n");
    float alpha = 0;
    int tail = 0;
    int keys[2] = {};
    Outcome o = s.run([&] {
        pc::SetCaption("Probe");
        pc::Printf("Enter alpha: ");
        pc::Scanf("%f", &alpha);
        pc::Printf("tail: ");
        pc::Scanf("%d", &tail);
        pc::Printf("running: %d\r", -1);
        keys[0] = pc::GetKey();  // the key comes after the line, not its line end
        keys[1] = pc::GetKey();
        pc::PostQuit(0);
        return 0;
    });
    EXPECT_EQ(o.reason, EndReason::Returned);
    EXPECT_TRUE(o.quitPosted);
    EXPECT_EQ(o.code, 0);
    EXPECT_FLOAT_EQ(alpha, 0.05f);
    EXPECT_EQ(tail, 2);
    EXPECT_EQ(keys[0], 'x');
    EXPECT_EQ(keys[1], 'q');
    // No echo of the input and no caption appear in the output, and "\r" passes through unchanged.
    EXPECT_EQ(s.output(), "Enter alpha: tail: running: -1\r");
}

TEST(ConsoleStreams, EndOfInputEndsTheProgramAtTheRead) {
    struct Case {
        const char *input;
        bool readKey;
    };
    // Empty input and bare line ends give %d nothing to convert. After the 7 has been read, the
    // rest holds line ends at most, which are not keys, so GetKey meets the end too.
    for (Case c : {Case{"", false}, Case{"\n\n", false}, Case{"7\n", true}, Case{"7\n\n", true}}) {
        Session s(c.input);
        int reads = 0;
        Outcome o = s.run([&] {
            for (;;) {  // a program that would ask for ever
                int v;
                if (c.readKey && reads > 0)
                    pc::GetKey();
                else
                    pc::Scanf("%d", &v);
                ++reads;
            }
            return 0;
        });
        EXPECT_EQ(o.reason, EndReason::EndOfInput) << c.input;
        EXPECT_EQ(o.code, 1);
        // The end of input is not a quit request, so a window would stay open.
        EXPECT_FALSE(o.windowCloses());
    }
}

TEST(ConsoleStreams, CloseRequestEndsALongComputationAtItsKeyTest) {
    Session s("");
    long steps = 0;
    std::thread closer([] {
        // Gives the run time to start: RunProgram clears the request flag as it begins.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        RequestClose(0);
    });
    Outcome o = s.run([&] {
        for (;;) {
            ++steps;
            pc::KeyHit();
        }
        // Never reached, but it gives the lambda its int result; a 5 in the outcome would mean the
        // loop had ended by itself.
        return 5;
    });
    closer.join();
    EXPECT_EQ(o.reason, EndReason::CloseRequest);
    EXPECT_EQ(o.code, 0);
    // A close request closes the window even though the program never called PostQuit.
    EXPECT_TRUE(o.windowCloses());
    EXPECT_GT(steps, 0);
}

TEST(ConsoleStreams, ExitProgramAndReturnKeepTheirCodes) {
    Session s("");
    // The lambda needs its written result type because it has no return: ExitProgram throws, and
    // RunProgram catches that on the same thread.
    Outcome exited = s.run([]() -> int { pc::ExitProgram(3); });
    EXPECT_EQ(exited.reason, EndReason::Exited);
    EXPECT_EQ(exited.code, 3);
    EXPECT_FALSE(exited.windowCloses());
    // The second run on the same Session also depends on RunProgram resetting the quit flags each
    // time.
    Outcome quit = s.run([]() -> int {
        pc::PostQuit(1);
        pc::ExitProgram(1);
    });
    EXPECT_TRUE(quit.windowCloses());
    EXPECT_EQ(quit.code, 1);
    // on streams the quit request that waits for a key in a window is a plain one
    Outcome afterKey = s.run([]() -> int {
        pc::PostQuitAfterKey(0);
        pc::ExitProgram(1);
    });
    EXPECT_TRUE(afterKey.windowCloses());
    EXPECT_EQ(afterKey.reason, EndReason::Exited);
    // The code comes from ExitProgram; the 0 given to PostQuitAfterKey does not replace it.
    EXPECT_EQ(afterKey.code, 1);
}

}  // namespace
