// Whole sablet sessions over plain streams: the prompts answered from a script, the printed text read.
#include "console/sablet/help_text.h"
#include "console/sablet/refdata_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using sablet::testing::readcsv;

namespace {

struct Result {
    std::string out;
    int code = -1;
};

Result runSablet(const std::string &input) {
    char inPath[] = "/tmp/sablet_inXXXXXX";
    char outPath[] = "/tmp/sablet_outXXXXXX";
    int in = mkstemp(inPath), out = mkstemp(outPath);
    [[maybe_unused]] ssize_t w = write(in, input.data(), input.size());
    lseek(in, 0, SEEK_SET);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in, 0);
        dup2(out, 1);
        setenv("QUANTARA_CONSOLE", "streams", 1);
        alarm(60);  // a session that never ends is a failure, not a hang
        execl(SABLET_PATH, SABLET_PATH, nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    lseek(out, 0, SEEK_SET);
    char buf[4096];
    ssize_t n;
    while ((n = read(out, buf, sizeof buf)) > 0) r.out.append(buf, size_t(n));
    close(in);
    close(out);
    unlink(inPath);
    unlink(outPath);
    return r;
}

std::string help() {
    std::string h;
    for (const char *line : sablet::kHelpLines) h += line;
    return h;
}

std::vector<std::string> linesStarting(const std::string &text, const std::string &prefix) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line)) {
        // what a screen shows after the ticker's return to the line start
        if (size_t cr = line.rfind('\r'); cr != std::string::npos) line = line.substr(cr + 1);
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

const std::string kPrompts = "Enter alpha: \nenter tail:(0-LEFT, 1-RIGHT, 2-TWO): \nenter margins:(0,1,2): "
                             "enter n11: enter n12: enter n21: enter n22: ";

TEST(SabletSession, SmallTableIndependenceTrialTwoSided) {
    Result r = runSablet("0.05\n2\n2\n1\n4\n4\n1\nx\ny\nz\nq\n");
    EXPECT_EQ(r.code, 0);
    ASSERT_EQ(r.out.rfind(help() + kPrompts, 0), 0u) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("x,test:    0 1.000\nx,test:    1 0.212\nx,test:    2 0.000\n"), std::string::npos);
    EXPECT_NE(r.out.find("if x=n11: 1-reject, 0-don't reject, 0 to 1-reject with prob. p\n"), std::string::npos);

    auto rows = linesStarting(r.out, "cpr, power: ");
    ASSERT_EQ(rows.size(), 24u);
    auto ref = readcsv("sablet_power.csv");  // first case: this table, margins 2, tail 2, alpha 0.05
    std::vector<double> power;
    for (size_t i = 0; i < rows.size(); ++i) {
        double cpr, p;
        ASSERT_EQ(std::sscanf(rows[i].c_str(), "cpr, power: %lf %lf", &cpr, &p), 2);
        EXPECT_NEAR(p, ref[i].at("power"), 0.0011) << rows[i];
        power.push_back(p);
    }
    for (size_t i = 0; i < 12; ++i)  // symmetric in log cpr, smallest near alpha
        EXPECT_NEAR(power[i], power[23 - i], 0.0011);
    EXPECT_NEAR(power[11], 0.05, 0.005);

    auto observed = linesStarting(r.out, "observed log cpr");
    ASSERT_EQ(observed.size(), 1u) << r.out;
    EXPECT_NE(r.out.find("cpr, power:   576.00 0.967\npress any key to continue\nobserved"), std::string::npos);
    EXPECT_EQ(observed[0], "observed log cpr, test, pval, power:    -2.77  0.21 0.206 0.447");
    // the curve is symmetric: both ends reach the top row
    std::string plotHead = "\n    Plot of power by cross product ratio \n      0.967 x----";
    EXPECT_NE(r.out.find(plotHead), std::string::npos);
    EXPECT_NE(r.out.find("\n      0.051 l------------------------x-xx-xx-x-------------------------l\n"
                         "             -6.356                       0.000                       6.356\n"
                         "press any key to continue\n\n\nPress Q(q) to quit\rPress Q(q) to quit"),
              std::string::npos)
        << r.out.substr(r.out.size() - 400);
    EXPECT_TRUE(r.out.ends_with("\rPress Q(q) to quit"));
}

TEST(SabletSession, PValuesOfTheThreeTailsMatchFishersTest) {
    auto ref = readcsv("sablet_fisher.csv")[0];  // the table 1 4 4 1
    const char *names[] = {"left", "right", "two"};
    for (int tail = 0; tail < 3; ++tail) {
        Result r = runSablet("0.05\n" + std::to_string(tail) + "\n2\n1\n4\n4\n1\nx\nx\nq\n");
        EXPECT_EQ(r.code, 0);
        auto observed = linesStarting(r.out, "observed log cpr");
        ASSERT_EQ(observed.size(), 1u);
        double lcpr, test, pval, power;
        ASSERT_EQ(std::sscanf(observed[0].c_str(),
                              "observed log cpr, test, pval, power: %lf %lf %lf %lf",
                              &lcpr,
                              &test,
                              &pval,
                              &power),
                  4);
        EXPECT_NEAR(pval, ref.at(names[tail]), 0.0006) << names[tail];
    }
}

TEST(SabletSession, TheOtherDesignsPrintTheirOwnTables) {
    Result comp = runSablet("0.05\n2\n1\n3\n7\n6\n4\nx\nx\nq\n");
    EXPECT_EQ(comp.code, 0);
    auto rows = linesStarting(comp.out, "p1, p2, del, power:  ");
    ASSERT_EQ(rows.size(), 24u);
    auto ref = readcsv("sablet_power.csv");  // fourth case: 3 7 6 4, margins 1, tail 2
    for (size_t i = 0; i < 24; ++i) {
        double p1, p2, del, p;
        ASSERT_EQ(std::sscanf(rows[i].c_str(), "p1, p2, del, power: %lf %lf %lf %lf", &p1, &p2, &del, &p), 4);
        EXPECT_NEAR(p, ref[75 + i].at("power"), 0.0011) << rows[i];
        EXPECT_NEAR(del, p1 - p2, 0.006);
    }
    EXPECT_EQ(linesStarting(comp.out, "observed p1, del, test, pval, power: ").size(), 1u);
    EXPECT_NE(comp.out.find("\n    Plot of power by difference in proportions \n"), std::string::npos);

    Result dbl = runSablet("0.05\n2\n0\n2\n3\n4\n1\nx\nx\nq\n");
    EXPECT_EQ(dbl.code, 0);
    rows = linesStarting(dbl.out, "cpr, power: ");
    ASSERT_EQ(rows.size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        // two blanks before the power in this design
        EXPECT_EQ(rows[i].substr(20, 2), "  ") << rows[i];
        EXPECT_NEAR(std::stod(rows[i].substr(21)), ref[125 + i].at("power"), 0.0011) << rows[i];
    }
    EXPECT_EQ(linesStarting(dbl.out, "observed log cpr, test, pval, power: ").size(), 1u);
}

// Where every term of the log-sum lies below the old floor, the power is about 0, not 1.
TEST(SabletSession, TinyPowerIsShownAsZero) {
    Result r = runSablet("0.05\n1\n2\n80\n20\n40\n10\nx\nx\nq\n");
    auto rows = linesStarting(r.out, "cpr, power: ");
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0], "cpr, power:     0.06 0.000");
}

TEST(SabletSession, OutOfRangeAnswersAreAskedAgain) {
    Result r = runSablet("1.5\n0.05\n3\n1\n5\n2\n-1\n4\n4\n1\n1\n4\n4\n1\nx\nx\nq\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind(help() + "Enter alpha: \nalpha must be 0<alpha<1.0\nEnter alpha: \n"
                                   "enter tail:(0-LEFT, 1-RIGHT, 2-TWO): \ntail must be 0,1, or 2\n"
                                   "enter tail:(0-LEFT, 1-RIGHT, 2-TWO): \n"
                                   "enter margins:(0,1,2): \nmargins must be 0, 1 or 2\nenter margins:(0,1,2): "
                                   "enter n11: enter n12: enter n21: enter n22: "
                                   "error: nij < 0: n11=   -1 n12=    4 n21=    4 n22=    1\nreenter data\n"
                                   "enter n11: enter n12: enter n21: enter n22: x,test:",
                          0),
              0u)
        << r.out.substr(help().size(), 800);
}

// A read that converts nothing stops the program; the end of input ends it: no prompt repeats for ever.
TEST(SabletSession, BadOrMissingInputNeverLoops) {
    struct Case {
        const char *input;
        const char *tail;  // how the output ends
    };
    const Case cases[] = {
        {"abc\nxq\n",
         "Enter alpha: \nerror: serious entry error\nStopping the program"
         "\nPress Q(q) to close the window\rPress Q(q) to close the window"},
        {"0.05\n2\n2\n1\n4\nfour\nQ",
         "enter n21: \nerror: serious entry error\nStopping the program"
         "\nPress Q(q) to close the window"},
        {"", "Enter alpha: "},
        {"0.05\n2\n", "enter margins:(0,1,2): "},
        {"abc\n", "\nPress Q(q) to close the window"},
        {"0.05\n2\n2\n1\n4\n4\n1\n", "press any key to continue"},
    };
    for (const Case &c : cases) {
        Result r = runSablet(c.input);
        EXPECT_EQ(r.code, 1) << c.input;
        EXPECT_TRUE(r.out.ends_with(c.tail)) << c.input << "\n---\n"
                                             << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
    }
}

// Counts in the millions, up to a total of 2^24: the printed p-value and powers are Fisher's and
// the reference's (they were 2.156 for 0.109, and "-nan" where the float grid stood still).
TEST(SabletSession, CountsInTheMillionsGiveTheReferenceResults) {
    auto fisher = readcsv("sablet_fisher.csv");
    auto power = readcsv("sablet_power.csv");
    const struct {
        double n11, n12, n21, n22;
        int tail;
    } cases[] = {{8, 999992, 2, 999998, 2}, {2000000, 1, 1, 1, 1}, {16777213, 1, 1, 1, 0}};
    const char *names[] = {"left", "right", "two"};
    for (const auto &c : cases) {
        char input[160];
        std::snprintf(
            input, sizeof input, "0.05\n%d\n2\n%.0f\n%.0f\n%.0f\n%.0f\nx\nx\nq", c.tail, c.n11, c.n12, c.n21, c.n22);
        Result r = runSablet(input);
        EXPECT_EQ(r.code, 0) << input;
        auto match = [&](const sablet::testing::Row &row) {
            return row.at("n11") == c.n11 && row.at("n12") == c.n12 && row.at("n21") == c.n21 && row.at("n22") == c.n22;
        };
        std::vector<double> ref;
        for (const auto &row : power)
            if (match(row) && row.at("margins") == 2 && row.at("tail") == c.tail) ref.push_back(row.at("power"));
        ASSERT_EQ(ref.size(), 25u) << input;
        auto rows = linesStarting(r.out, "cpr, power: ");
        ASSERT_EQ(rows.size(), 24u) << input;
        for (size_t i = 0; i < 24; ++i) {
            double cpr, p;
            ASSERT_EQ(std::sscanf(rows[i].c_str(), "cpr, power: %lf %lf", &cpr, &p), 2) << rows[i];
            EXPECT_NEAR(p, ref[i], 0.0006) << input << rows[i];
        }
        auto observed = linesStarting(r.out, "observed log cpr");
        ASSERT_EQ(observed.size(), 1u) << input;
        double lcpr, test, pval, pw;
        ASSERT_EQ(
            std::sscanf(
                observed[0].c_str(), "observed log cpr, test, pval, power: %lf %lf %lf %lf", &lcpr, &test, &pval, &pw),
            4);
        EXPECT_NEAR(lcpr, std::log(c.n11 * c.n22 / (c.n12 * c.n21)), 0.006) << observed[0];
        EXPECT_NEAR(pw, ref[24], 0.0006) << observed[0];
        for (const auto &row : fisher) {
            if (match(row)) {
                EXPECT_NEAR(pval, row.at(names[c.tail]), 0.0006) << observed[0];
            }
        }
    }
}

// The printed two-sided p-values of tables whose neighbours of the observed point are clearly less
// probable: a tie tolerance grown with n had counted them (0.062, 0.078 and 1.000).
TEST(SabletSession, TwoSidedPValuesCountOnlyTies) {
    const struct {
        const char *cells, *pval;
    } cases[] = {{"7\n78\n59\n290\n", " 0.86 0.045 "},
                 {"3\n14\n322\n453\n", " 0.59 0.050 "},
                 {"0\n7\n116\n808\n", " 0.10 0.606 "}};
    for (const auto &c : cases) {
        Result r = runSablet(std::string("0.05\n2\n2\n") + c.cells + "x\nx\nq");
        auto observed = linesStarting(r.out, "observed log cpr");
        ASSERT_EQ(observed.size(), 1u) << c.cells;
        EXPECT_NE(observed[0].find(c.pval), std::string::npos) << observed[0];
    }
}

// A table whose total passes 2^24 is refused and asked for again, before any work: its counts are no
// longer whole floats (16777216 2 2 2 showed a p-value of 160), and a total that passes the range of
// an int made the double dichotomy run for ever.
TEST(SabletSession, TablesBeyondTheLargestTotalAreAskedAgain) {
    const std::string refused = "error: table too large: n11+n12+n21+n22 > 16777216\nreenter data\n"
                                "enter n11: enter n12: enter n21: enter n22: ";
    const struct {
        const char *margins, *cells;
    } cases[] = {{"2", "16777216\n2\n2\n2\n"},
                 {"0", "66\n554\n2147483647\n41\n"},
                 {"1", "2147483647\n2147483647\n2147483647\n2147483647\n"},
                 {"2", "16777217\n0\n0\n0\n"}};
    for (const auto &c : cases) {
        Result r = runSablet(std::string("0.05\n2\n") + c.margins + "\n" + c.cells + "1\n4\n4\n1\nx\nx\nq");
        EXPECT_EQ(r.code, 0) << c.cells;
        EXPECT_NE(r.out.find(kPrompts + refused + "x,test:    0 "), std::string::npos)
            << c.cells << r.out.substr(help().size(), 600);
        EXPECT_EQ(linesStarting(r.out, "observed ").size(), 1u) << c.cells;
    }

    // The largest total itself is taken.
    Result r = runSablet("0.05\n0\n2\n16777213\n1\n1\n1\nx\nx\nq");
    EXPECT_EQ(r.out.find("table too large"), std::string::npos);
    EXPECT_NE(r.out.find("enter n22: x,test: 16777212 "), std::string::npos);
    EXPECT_NE(r.out.find("\nx,test: 16777214 "), std::string::npos);
}

// Whole sessions of the binomial designs as the program printed them while it built each margin's
// test again for every alternative (testdata/, made by that program with the answers named in each
// file's name: margins, n11, n12, n21, n22, tail, alpha). Building each test once per run must leave
// every printed line as it was. Two things count work rather than results and are left out: the
// ticker, one click per 25000 log-binomial evaluations, of which there are now far fewer; and the
// search's "no acceptable test found", which a margin's test prints once where it was built once per
// alternative (25 times).
TEST(SabletSession, BinomialDesignsPrintWhatTheyPrintedBeforeEachTestWasBuiltOnce) {
    auto masked = [](const std::string &text, int &unsolved) {
        const std::string ticks[] = {"running: 1 (ticker click is 25000 evaluations)\r",
                                     "running: -1 (ticker click is 25000 evaluations)\r"};
        const std::string none = "no acceptable test found\n";
        std::string out = text;
        for (const std::string &t : ticks)
            for (size_t at = out.find(t); at != std::string::npos; at = out.find(t, at)) out.erase(at, t.size());
        unsolved = 0;
        for (size_t at = out.find(none); at != std::string::npos; at = out.find(none, at), ++unsolved)
            out.erase(at, none.size());
        return out;
    };
    const char *sessions[] = {"margins0_12_8_8_12_tail2_alpha0.05",
                              "margins0_9_21_14_16_tail1_alpha0.1",
                              "margins0_0_4_3_2_tail0_alpha0.1",
                              "margins0_30_20_20_30_tail2_alpha0.05",
                              "margins1_20_10_14_16_tail2_alpha0.05",
                              "margins1_2_5_4_1_tail1_alpha0.05",
                              "margins1_40_20_10_30_tail0_alpha0.05"};
    int unsolvedseen = 0;
    for (const char *name : sessions) {
        std::ifstream in(std::string(TESTDATA_DIR) + "/" + name + ".txt", std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int margins, n11, n12, n21, n22, tail;
        double alpha;
        ASSERT_EQ(
            std::sscanf(name, "margins%d_%d_%d_%d_%d_tail%d_alpha%lf", &margins, &n11, &n12, &n21, &n22, &tail, &alpha),
            7);
        char input[128];
        std::snprintf(
            input, sizeof input, "%g\n%d\n%d\n%d\n%d\n%d\n%d\nx\nx\nq", alpha, tail, margins, n11, n12, n21, n22);
        Result r = runSablet(input);
        EXPECT_EQ(r.code, 0) << name;
        int unsolvedBefore = 0, unsolvedAfter = 0;
        std::string a = masked(before, unsolvedBefore), b = masked(r.out, unsolvedAfter);
        EXPECT_EQ(a, b) << name;
        EXPECT_EQ(unsolvedBefore, 25 * unsolvedAfter) << name;
        unsolvedseen += unsolvedAfter;
    }
    EXPECT_GT(unsolvedseen, 0);  // the fixtures include margins the split search cannot solve
}

TEST(SabletSession, OneSupportPointMeansNoTest) {
    for (const char *table : {"0\n0\n3\n3\n", "2\n0\n3\n0\n", "0\n0\n0\n0\n"}) {
        Result r = runSablet(std::string("0.05\n2\n2\n") + table);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.ends_with("enter n22:  No test possible: pval is 1.0\n")) << table;
    }
}

}  // namespace
