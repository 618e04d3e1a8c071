// Scripted sessions of the whole program through the plain-streams console.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "refdata_csv_test_support.h"
#include "session_test_support.h"

namespace fennick::testing {
namespace {

using namespace std::string_literals;

// The prompts here are compared with the output character for character, blanks and line ends
// included, so a change of wording in the program has to be made here too. Counting a prompt shows
// how often the program asked.
const std::string kMenu = "Choices: \n"
                          "    0: get ncp from vector of data, a, del.\n"
                          "    1: get ncp from input mse, a, and mean vector.\n"
                          "    2: get ncp from input a, and standard contrast\n"
                          "       eg (-1 -1 2)*sqrt(mse) for 3 groups.\n"
                          "    enter choice (0,1,2): ";
const std::string kFileHelp = "\nThe data file must be a sequential file. The first record must be\n"
                              "  a character string name (THAT HAS NO WHITESPACE) for the file.\n"
                              "  The second line must be the number of data points\n"
                              "  in the the file. The remaining lines must be the data.\n\n"
                              "enter filename: ";
const std::string kLower = "enter lower boundery of data to accept: ";
const std::string kUpper = "enter upper boundery of data to accept: ";
const std::string kGroups = "enter number of groups, a: ";
// del is the distance between the smallest and largest mean in units of sqrt(mse). kSample has
// mean 5.14 and mse 1.923, so del 2 spans 2 * 1.38672 and three groups lie 1.38672 apart.
const std::string kDel = "enter number of std dev's for largest difference in means, del: ";
// With kSample, del 2 and three groups, method 1 gives 5.14, 6.52672, 7.91345, method 2 gives
// 5.14, 3.75328, 2.36655, and method 3 centres the means: 3.75328, 5.14, 6.52672.
const std::string kMethods = "select method: 1.) increase from xbar: \n"
                             "               2.) decrease from xbar: \n"
                             "               3.) split about xbar: \n"
                             "enter method (1,2,3): ";
const std::string kAlpha = "enter type I error rate, alpha (0..1): ";
const std::string kBeta = "enter type II error rate, beta (0..1): ";
// Printed once for each n tried, from n = 2 up, so a search that ends at n prints it n - 1 times.
// For the contrast -1 -1 2 with mse 1, n = 2 shows df2 = 3 * (2 - 1) = 3 and phi = sqrt(2 * 6 / 3)
// = 2.000, where 6 is the sum of squares of the means; power is 1 - beta.
const std::string kStep = "n(df2),beta, phi, power: ";
const std::string kQuit = "\nPress Q(q) to quit";
// A refusal prints this, then its reason, then kExiting, and the program ends with code 1.
const std::string kRunError = "run-time error...\n";
const std::string kExiting = "\n...now exiting to system...\n";

// The count in the header and the number of values written are separate, so a file can announce
// more or fewer values than it holds. The values are 1, 2, ..., with mean (values + 1) / 2.
std::string numbered(const std::string &name, int count, int values) {
    std::string text = name + "\n" + std::to_string(count) + "\n";
    for (int i = 1; i <= values; ++i) text += std::to_string(i) + "\n";
    return text;
}

int occurrences(const std::string &text, const std::string &what) {
    int count = 0;
    // Moving on by one character also counts overlapping matches: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// One scripted run: the files to create, all the keystrokes, and what must come of them. The name
// is a borrowed pointer, so its text has to outlive the call of check.
struct Session {
    const char *name;
    std::map<std::string, std::string> files;
    std::string input;
    int exitCode;
    std::vector<std::string> inOrder;          // printed in this order
    // A count of 0 demands that the text never appears, which shows that a prompt or a search step
    // was not reached.
    std::map<std::string, int> counts{};       // printed exactly this often
    // Searched from the start of the output again, independently of inOrder, so the two lists may
    // cover the same stretch of text.
    std::vector<std::string> resultInOrder{};  // the search's numbers, in this order
};

// Runs one session in a directory of its own and compares the exit code, the two ordered lists and
// the counts. Except for a run that had to be stopped, each mismatch is reported and the other
// comparisons still take place.
void check(const Session &s) {
    SCOPED_TRACE(s.name);
    Workdir dir(s.files);
    const SessionResult run = runsession(s.input, dir);
    // A stopped run ends the check here, since its exit code and cut output would only add
    // misleading failures. Just the last 2000 characters are shown, because a prompt repeated
    // without end can fill a huge output.
    ASSERT_FALSE(run.stopped) << "no end; last output:\n"
                              << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
    EXPECT_EQ(run.exitCode, s.exitCode) << run.output;
    const std::string missing = missinginorder(run.output, s.inOrder);
    EXPECT_EQ(missing, "") << "missing or out of order:\n" << missing << "\nin:\n" << run.output;
    for (const auto &[fragment, count] : s.counts)
        EXPECT_EQ(occurrences(run.output, fragment), count) << fragment << "\nin:\n" << run.output;
    const std::string missingResult = missinginorder(run.output, s.resultInOrder);
    EXPECT_EQ(missingResult, "") << "missing or out of order:\n" << missingResult << "\nin:\n" << run.output;
}

const std::string kSample = "sample\n5\n3.1\n4.7\n5.2\n6.8\n5.9\n";

TEST(Session, EachChoiceRunsToItsResult) {
    // In the first session the x before q is a wrong key and makes the quit prompt appear once
    // more after a carriage return. The sample sessions with methods 3 and 1 both need 6 units:
    // shifting all the means leaves their spread, and so the search, unchanged. The method 2.9 is
    // cut to 2, not rounded to 3.
    const Session sessions[] = {
        {"standard contrast",
         {},
         "2\n3\n0.05\n0.2\nxq",
         0,
         {kMenu,
          kGroups,
          kAlpha,
          kBeta,
          "The means are \n\nvec i : 0, -1\nvec i : 1, -1\nvec i : 2, 2\n",
          "\nand the mse is 1.000000\n",
          "with a 0.0500 type I error rate and 80.0% power.\n",
          kQuit,
          "\rPress Q(q) to quit"},
         {{"\rPress Q(q) to quit", 1}, {"Choices: ", 1}},
         {kBeta + "\n" + kStep + "  2(  3) 0.5622 2.000 0.4378\n" + kStep +
              "  3(  6) 0.1682 2.449 0.8318\n\nThe means are",
          "\nUsing these means and mse, 3 units per group are required\n"
          "to detect a significant effect in the one-way ANOVA\n"
          "with a 0.0500 type I error rate and 80.0% power.\n\nPress Q(q) to quit"}},
        {"typed means",
         {},
         "1\n4\n2.5\n1\n2\n3\n5\n0.05\n0.1\nq",
         0,
         {kMenu,
          kGroups,
          "enter mse: ",
          "enter mu[0]: ",
          "enter mu[1]: ",
          "enter mu[2]: ",
          "enter mu[3]: ",
          kAlpha,
          kBeta,
          "vec i : 3, 5\n\nand the mse is 2.500000\n",
          "with a 0.0500 type I error rate and 90.0% power.\n"},
         {},
         {"  6( 20) ", "\nUsing these means and mse, 6 units per group are required\n"}},
        {"data file sample",
         {{"sample.dat", kSample}},
         "0\nsample.dat\n0\n100\n3\n2\n3\n0.05\n0.2\nq",
         0,
         {kMenu,
          kFileHelp,
          kLower,
          kUpper,
          "5 points were read from sample\n",
          kGroups,
          kDel,
          kMethods,
          "vec i : 0, 3.75328\nvec i : 1, 5.14\nvec i : 2, 6.52672\nmse: 1.923000\n",
          kAlpha,
          kBeta,
          "The means are \n\nvec i : 0, 3.75328\nvec i : 1, 5.14\nvec i : 2, 6.52672\n"
          "\nand the mse is 1.923000\n"},
         {},
         {"  6( 15) ", "\nUsing these means and mse, 6 units per group are required\n"}},
        {"data file, method increase",
         {{"sample.dat", kSample}},
         "0\nsample.dat\n0\n100\n3\n2\n1\n0.05\n0.2\nq",
         0,
         {"vec i : 0, 5.14\nvec i : 1, 6.52672\nvec i : 2, 7.91345\n"},
         {},
         {"\nUsing these means and mse, 6 units per group are required\n"}},
        {"data file, method 2.9 counts as decrease",
         {{"sample.dat", kSample}},
         "0\nsample.dat\n0\n100\n3\n2\n2.9\n0.05\n0.2\nq",
         0,
         {"vec i : 0, 5.14\nvec i : 1, 3.75328\nvec i : 2, 2.36655\n"},
         {{"select method: ", 1}}},
    };
    // A fatal assertion inside check leaves only check, so the remaining sessions still run.
    for (const auto &s : sessions) check(s);
}

TEST(Session, DataFileRules) {
    // The means show which values were kept. The first 300 of 301 values average 150.5, while all
    // 301 would give 151. The bounds 1 and 5 exclude themselves, leaving 2, 3, 4 with mean 3 and
    // mse 1. Bounds that are equal (2, 2) or reversed (3, 1) are both asked again, hence three
    // prompts each. A file that can't be opened ends with code 0 and no run-time error, but a file
    // with no value inside the bounds ends with code 1.
    const Session sessions[] = {
        {"300 values: the warning, all read",
         {{"d", numbered("series", 300, 300)}},
         "0\nd\n0\n1000\n2\n1\n1\n0.05\n0.2\nq",
         0,
         {"Warning: Can only read up to 300 observations\n300 points were read from series\n", "vec i : 0, 150.5\n"}},
        {"301 values: the first 300 read",
         {{"d", numbered("series", 301, 301)}},
         "0\nd\n0\n1000\n2\n1\n1\n0.05\n0.2\nq",
         0,
         {"Warning: Can only read up to 300 observations\n300 points were read from series\n", "vec i : 0, 150.5\n"}},
        {"299 values: no warning",
         {{"d", numbered("series", 299, 299)}},
         "0\nd\n0\n1000\n2\n1\n1\n0.05\n0.2\nq",
         0,
         {"299 points were read from series\n", "vec i : 0, 150\n"},
         {{"Warning", 0}}},
        {"values on a bound are dropped",
         {{"d", "edge 5 1 2 3 4 5"}},
         "0\nd\n1\n5\n3\n2\n1\n0.05\n0.2\nq",
         0,
         {"3 points were read from edge\n", "vec i : 0, 3\nvec i : 1, 4\nvec i : 2, 5\nmse: 1.000000\n"}},
        {"equal bounds are asked again",
         {{"d", "edge 5 1 2 3 4 5"}},
         "0\nd\n2\n2\n3\n1\n0\n6\n3\n2\n1\n0.05\n0.2\nq",
         0,
         {"5 points were read from edge\n"},
         {{kLower, 3}, {kUpper, 3}}},
        {"no value kept",
         {{"d", "far 3 1 2 3"}},
         "0\nd\n10\n20\n3\n2\n1\n0.05\n0.2\nq\n",
         1,
         {kRunError + " no points were read from the data file" + kExiting},
         {{kGroups, 0}, {"Press Q", 0}}},
        {"a missing file",
         {},
         "0\nnofile.dat\n0\n1\n3\n2\n1\n0.05\n0.2\nq\n",
         0,
         {kLower, kUpper, "cant open nofile.dat\n"},
         {{kGroups, 0}, {"Press Q", 0}, {"run-time error", 0}}},
        {"a directory is no data file",
         {},
         "0\n.\n0\n1\n3\n2\n1\n0.05\n0.2\nq\n",
         0,
         {kUpper, "cant open .\n"},
         {{kGroups, 0}, {"Press Q", 0}, {"run-time error", 0}}},
    };
    for (const auto &s : sessions) check(s);
}

// Longer than the 79 characters that the program keeps of a file name or of the name inside a
// file.
const std::string kLong(200, 'x');

// Typed means 0, ..., 0, 1 for 300 groups.
std::string threehundredgroups() {
    // Choice 1, 300 groups, mse 1; the means follow.
    std::string input = "1\n300\n1\n";
    for (int i = 0; i < 299; ++i) input += "0\n";
    // The 300th mean differs from the others, otherwise the ncp would be 0 and the session would
    // be refused.
    return input + "1\n0.05\n0.2\nq";
}
const std::string kThreeHundredGroups = threehundredgroups();

TEST(Session, InputsThatCannotBeSearchedAreRefused) {
    // The step count of 0 proves that a refusal comes before the search. With equal means the type
    // II error stays at 1 - alpha = 0.95 for every n, so beta 0.2 is refused while beta 0.96 is
    // met at once by n = 2, with 100 * (1 - 0.96) = 4.0% power. The means 10000, 10001, 10002 have
    // squares near 1e8, too large for a float to hold every whole number, yet must give the same 6
    // units as any three means one unit apart with mse 1.
    const Session sessions[] = {
        {"one group, contrast",
         {},
         "2\n1\n0.05\n0.2\nq\n",
         1,
         {kRunError + " the number of groups, a, is 1: it must be above 1" + kExiting},
         {{kStep, 0}, {kAlpha, 0}}},
        {"less than one group, contrast",
         {},
         "2\n0.5\n0.05\n0.2\nq\n",
         1,
         {"must be above 1" + kExiting},
         {{kStep, 0}}},
        {"negative groups, contrast", {}, "2\n-3\n0.05\n0.2\nq\n", 1, {"must be above 1" + kExiting}, {{kStep, 0}}},
        {"one group, data",
         {{"sample.dat", kSample}},
         "0\nsample.dat\n0\n100\n1\n2\n1\n0.05\n0.2\nq\n",
         1,
         {"vec i : 0, 5.14\n", "must be above 1" + kExiting},
         {{kStep, 0}}},
        {"mse 0",
         {},
         "1\n3\n0\n-1\n-1\n2\n0.05\n0.2\nq\n",
         1,
         {kRunError + " the mse is 0: it must be a number above 0" + kExiting},
         {{kStep, 0}}},
        {"mse negative",
         {},
         "1\n3\n-4\n-1\n-1\n2\n0.05\n0.2\nq\n",
         1,
         {" the mse is -4: it must be a number above 0" + kExiting},
         {{kStep, 0}}},
        {"equal means, beta below 1 - alpha",
         {},
         "1\n3\n1\n7\n7\n7\n0.05\n0.2\nq\n",
         1,
         {kAlpha,
          kBeta,
          "\n" + kRunError + " the ncp per unit is 0: the type II error is 1 - alpha = 0.9500 at every n, above beta" +
              kExiting},
         {{kStep, 0}, {"Press Q", 0}}},
        {"equal means, beta above 1 - alpha",
         {},
         "1\n3\n1\n7\n7\n7\n0.05\n0.96\nq",
         0,
         {"with a 0.0500 type I error rate and  4.0% power.\n"},
         {{kStep, 1}, {"run-time error", 0}},
         {kStep + "  2(  3) 0.9500 0.000 0.0500\n", "\nUsing these means and mse, 2 units per group are required\n"}},
        {"data without spread",
         {{"flat", "flat 3 4 4 4"}},
         "0\nflat\n0\n10\n3\n2\n1\n0.05\n0.2\nq\n",
         1,
         {"3 points were read from flat\n", "mse: 0.000000\n", " the mse is 0: it must be a number above 0"},
         {{kStep, 0}}},
        {"close large means keep their spread",
         {},
         "1\n3\n1\n10000\n10001\n10002\n0.05\n0.2\nq",
         0,
         {"vec i : 2, 10002\n\nand the mse is 1.000000\n"},
         {{"run-time error", 0}},
         {"\nUsing these means and mse, 6 units per group are required\n"}},
    };
    for (const auto &s : sessions) check(s);
}

// Each rejected entry costs one more prompt, so the prompt counts tell which entries were refused
// and that the next entry was read by the same prompt.
TEST(Session, BadTextIsAskedAgain) {
    // Scripts with a NUL carry the s suffix, since a plain literal would end at the NUL. In
    // "1\0\n" the 1 is taken as the choice, the NUL left on the line spoils the first groups
    // prompt, and the second one meets the end of input. 4294967296 is 2^32 and would become
    // choice 0 in 32 bits, which would ask for a file name. The short file announces 5 values and
    // holds 3: their mean 2 and mse 1 give the means 1, 2, 3.
    const Session sessions[] = {
        {"non-numbers at every prompt of typed means",
         {},
         "one\n1\nthree\n3\n?\n1\nm\n-1\n-1\n2\nalpha\n0.05\nbeta\n0.2\nq",
         0,
         {"vec i : 2, 2\n\nand the mse is 1.000000\n", "units per group are required\n"},
         {{"Choices: ", 2},
          {kGroups, 2},
          {"enter mse: ", 2},
          {"enter mu[0]: ", 2},
          {"enter mu[1]: ", 1},
          {kAlpha, 2},
          {kBeta, 2}},
         {"\nUsing these means and mse, 3 units per group are required\n"}},
        {"non-numbers at the prompts of a data file",
         {{"sample.dat", kSample}},
         "0\nsample.dat\nlow\n0\nhigh\n100\nthree\n3\nd\n2\nm\n3\n0.05\n0.2\nq",
         0,
         {"5 points were read from sample\n", "vec i : 0, 3.75328\n"},
         {{kLower, 2}, {kUpper, 2}, {kGroups, 2}, {kDel, 2}, {"select method: ", 2}}},
        {"invalid values are asked again",
         {},
         "7\n-1\n2\n3\n0\n1\n1.5\n0.05\n1\n0\n0.2\nq",
         0,
         {"with a 0.0500 type I error rate and 80.0% power.\n"},
         {{"Choices: ", 3}, {kAlpha, 4}, {kBeta, 3}}},
        {"more than 300 groups",
         {},
         "2\n301\n1e30\nnan\n3\n0.05\n0.2\nq",
         0,
         {"vec i : 2, 2\n", "with a 0.0500 type I error rate"},
         {{kGroups, 4}}},
        {"300 groups are allowed",
         {},
         kThreeHundredGroups,
         0,
         {"enter mu[299]: ", "vec i : 298, 0\nvec i : 299, 1\n\nand the mse is 1.000000\n"},
         {{kGroups, 1}}},
        {"a NUL is dropped with its line",
         {},
         "2\n\0 3\n3\n0.05\n0.2\nq"s,
         0,
         {"with a 0.0500 type I error rate and 80.0% power.\n"},
         {{kGroups, 2}},
         {"\nUsing these means and mse, 3 units per group are required\n"}},
        {"a NUL after the number on its line", {}, "1\0\n"s, 1, {kGroups}, {{kGroups, 2}}},
        {"a NUL in the file name",
         {{"sample.dat", kSample}},
         "0\nsample\0.dat\nsample.dat\n0\n100\n3\n2\n3\n0.05\n0.2\nq"s,
         0,
         {"5 points were read from sample\n"},
         {{"enter filename: ", 2}, {"cant open", 0}},
         {"\nUsing these means and mse, 6 units per group are required\n"}},
        {"a choice that wraps to 0 is asked again",
         {},
         "4294967296\n2\n3\n0.05\n0.2\nq",
         0,
         {"with a 0.0500 type I error rate and 80.0% power.\n"},
         {{"Choices: ", 2}, {"enter filename: ", 0}},
         {"\nUsing these means and mse, 3 units per group are required\n"}},
        {"end of input at a prompt", {}, "1\n3\n", 1, {"enter mse: "}, {{"enter mse: ", 1}}},
        {"end of input after bad text", {}, "1\n3\nxyz", 1, {"enter mse: "}, {{"enter mse: ", 2}}},
        {"end of input at the final key", {}, "2\n3\n0.05\n0.2\n", 1, {kQuit}, {}},
        {"a long typed file name is cut to 79 characters",
         {},
         "0\n" + kLong + "\n0\n1\n",
         0,
         {"cant open " + std::string(79, 'x') + "\n"},
         {{kLower, 1}}},
        {"a long name token in the file is cut to 79 characters",
         {{"long", kLong + "\n2\n1\n2\n"}},
         "0\nlong\n0\n10\n2\n1\n1\n0.05\n0.2\nq",
         0,
         {"2 points were read from " + std::string(79, 'x') + "\n"}},
        {"a file shorter than its count stops at its end",
         {{"short", "short 5 1 2 3"}},
         "0\nshort\n0\n10\n3\n2\n3\n0.05\n0.2\nq",
         0,
         {"3 points were read from short\n", "vec i : 0, 1\nvec i : 1, 2\nvec i : 2, 3\nmse: 1.000000\n"}},
    };
    for (const auto &s : sessions) check(s);
}

// Script for choice 1 from a table row. The row must list exactly a means: one more or one less
// would shift alpha and beta to the wrong prompts.
std::string typedmeansinput(const CsvRow &row) {
    std::string input = "1\n" + row.at("a") + "\n" + row.at("mse") + "\n";
    // std::to_string writes six decimals, so a mean reaches the program rounded to 1e-6; the other
    // columns are passed on as the table has them.
    for (float m : floats(row.at("means"))) input += std::to_string(m) + "\n";
    return input + row.at("alpha") + "\n" + row.at("beta") + "\nq";
}

TEST(Session, GroupSizeOfTypedMeansMatchesR) {
    for (const auto &row : readcsv("fennick_group_size.csv")) {
        const std::string input = typedmeansinput(row);
        const int n = std::stoi(row.at("n"));
        char power[16];
        // Laid out as the program prints it: one decimal, padded to four characters, so beta 0.2
        // gives "80.0%" and beta 0.96 gives " 4.0%".
        std::snprintf(power, sizeof power, "%4.1f%%", 100.0f * (1.0f - std::stof(row.at("beta"))));
        // The n - 1 steps show that the search tried each size from 2 to n and stopped at the
        // first that suffices. The row outlives the call, so its text can serve as the session's
        // name.
        check({row.at("means").c_str(),
               {},
               input,
               0,
               {"\nUsing these means and mse, " + std::to_string(n) + " units per group are required\n",
                std::string(power) + " power.\n"},
               {{kStep, n - 1}}});
    }
}

TEST(Session, SearchStopsAtItsBoundAndSaysSo) {
    const auto rows = readcsv("fennick_unreachable.csv");
    // Without rows the loop would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const int a = std::stoi(row.at("a"));
        const int bound = std::stoi(row.at("bound"));
        char last[64];
        // The start of the last step's line: the bound, df2 = a * (bound - 1), and the type II
        // error still left there. The widths must match the program's own line.
        std::snprintf(
            last, sizeof last, "%3d(%3d) %5.4f ", bound, a * (bound - 1), std::stod(row.at("type2_at_bound")));
        // The bound itself is still tried, which makes bound - 1 steps; after it comes the refusal
        // with code 1 and neither a group size nor the quit prompt.
        check({row.at("means").c_str(),
               {},
               typedmeansinput(row),
               1,
               {kStep + last,
                "\n" + kRunError + " the power can't be reached with up to " + std::to_string(bound) +
                    " units per group" + kExiting},
               {{kStep, bound - 1}, {"units per group are required", 0}, {"Press Q", 0}}});
    }
}

// Small effects need tens of thousands of units per group; each step is printed on the way.
TEST(Session, LargeDesignReachesItsGroupSize) {
    const auto rows = readcsv("fennick_large_design.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const int n = std::stoi(row.at("n"));
        char last[64];
        // The widths are minimums: n = 20000 with a = 3 prints in full as "20000(59997) ".
        std::snprintf(last, sizeof last, "%3d(%3d) ", n, static_cast<int>(std::stof(row.at("a"))) * (n - 1));
        // The whole search, with its n - 1 printed steps, has to finish within the default time
        // limit of runsession.
        check({row.at("means").c_str(),
               {},
               typedmeansinput(row),
               0,
               {kStep + last,
                "\n\nThe means are \n",
                "\nUsing these means and mse, " + std::to_string(n) + " units per group are required\n"},
               {{kStep, n - 1}, {"run-time error", 0}}});
    }
}

// A tiny mse makes the non-centrality huge (4e8 at n = 2): the type II error there is 0 to
// every digit shown, so two units per group suffice; the non-central F must not give up on it.
TEST(Session, HugeNonCentralityNeedsTwoUnits) {
    // The squared deviations of 0, 1, 2 from their mean add up to 2, so the non-centrality at n =
    // 2 is 2 * 2 / 1e-8 = 4e8. The step count of 1 shows that the search ended there.
    check({"mse 1e-8, means 0 1 2",
           {},
           "1\n3\n1e-8\n0\n1\n2\n0.05\n0.2\nq\n",
           0,
           {kStep + "  2(  3) 0.0000 ", "\nUsing these means and mse, 2 units per group are required\n"},
           {{kStep, 1}, {"run-time error", 0}}});
}

}  // namespace
}  // namespace fennick::testing
