/*
 * Runs the whole session, from the menu choice to the reported group size. runfennick calls
 * getncp, which gathers the means and the mse in one of three ways, checks them and hands the ncp
 * per unit to findn for the search; alpha and beta come back through references for the closing
 * lines. Input that can't be used ends the program on the spot, so later steps rely on the checks
 * before them. The means sit in a vector of 300 floats, of which the first groupcount(a) are in
 * use.
 */
#include "dialogue.h"

#include <cctype>
#include <cstdio>

#include "console_prompts.h"
#include "data_file.h"
#include "group_size_search.h"
#include "platform/console/console.h"

namespace fennick {

namespace con = platform::console;

namespace {

// The number of groups: a above the means vector is refused like any invalid value.
float askgroups() {
    // A NaN compares false and is refused too. There is no lower limit here: an a of 1 or less
    // passes and is turned down later by ncpfault.
    return askfloat(says("enter number of groups, a: "), [](float a) { return a <= static_cast<float>(kVectorSize); });
}

void printchoices() {
    con::Printf("Choices: \n");
    con::Printf("    0: get ncp from vector of data, a, del.\n");
    con::Printf("    1: get ncp from input mse, a, and mean vector.\n");
    con::Printf("    2: get ncp from input a, and standard contrast\n");
    con::Printf("       eg (-1 -1 2)*sqrt(mse) for 3 groups.\n");
    con::Printf("    enter choice (0,1,2): ");
}

void printmethods() {
    con::Printf("select method: 1.) increase from xbar: \n");
    con::Printf("               2.) decrease from xbar: \n");
    con::Printf("               3.) split about xbar: \n");
    con::Printf("enter method (1,2,3): ");
}

// The prompt has no line end, so the carriage return writes it over itself after any other key.
void finalkeyloop() {
    con::Printf("\nPress Q(q) to quit");
    while (std::toupper(con::GetKey()) != 'Q') con::Printf("\rPress Q(q) to quit");
    con::PostQuit(0);
}

}  // namespace

// The quit is posted before ExitProgram because control doesn't come back from there: the function
// is declared [[noreturn]], and callers count on that.
void runerror(const std::string &message) {
    con::Printf("run-time error...\n");
    con::Printf("%s\n", message.c_str());
    con::Printf("...now exiting to system...\n");
    con::PostQuitAfterKey(0);
    con::ExitProgram(1);
}

void showvec(std::span<const float> values) {
    for (std::size_t i = 0; i < values.size(); ++i) con::Printf("vec i : %d, %g\n", static_cast<int>(i), values[i]);
}

// Fills the front of data and returns how many entries are valid; those after them keep what the
// caller put there.
int readdata(FloatVector &data, std::string &name) {
    con::Printf("\nThe data file must be a sequential file. The first record must be\n");
    con::Printf("  a character string name (THAT HAS NO WHITESPACE) for the file.\n");
    con::Printf("  The second line must be the number of data points\n");
    con::Printf("  in the the file. The remaining lines must be the data.\n\n");
    const std::string filename = askword("enter filename: ");
    float lower, upper;
    // Both bounds are asked again as a pair. Equal bounds would keep nothing under the strict
    // filter, and the negated comparison also repeats the questions for a NaN.
    do {
        lower = askfloat(says("enter lower boundery of data to accept: "));
        upper = askfloat(says("enter upper boundery of data to accept: "));
    } while (!(lower < upper));

    std::FILE *file = opendatafile(filename);
    if (!file) {
        con::Printf("cant open %s\n", filename.c_str());
        // The run has to end here, as readvalues would otherwise be given a null file.
        con::ExitProgram(0);
    }
    const DataFile read = readvalues(file, lower, upper);
    std::fclose(file);
    if (read.capped) con::Printf("Warning: Can only read up to %d observations\n", kMaxValues);
    if (read.kept.empty()) runerror(" no points were read from the data file");
    // This copy has no check of its own: it fits because kMaxValues and kVectorSize are both 300.
    // Raising only the first would let it write past the end of data.
    std::copy(read.kept.begin(), read.kept.end(), data.begin());
    name = read.name;
    const int count = static_cast<int>(read.kept.size());
    con::Printf("%d points were read from %s\n", count, name.c_str());
    return count;
}

void makemeans(float del, float sd, float xbar, float a, std::span<float> means) {
    // The answer is truncated to an int, so 3.9 selects method 3 and the range stops just short of
    // 4. This keeps the cast inside the three values of Spacing.
    const float method = askfloat(printmethods, [](float m) { return m >= 1.0f && m < 4.0f; });
    spacedmeans(static_cast<Spacing>(static_cast<int>(method)), del, sd, xbar, a, means);
}

float ncpfromdata(float sd, float xbar, float &a, FloatVector &means) {
    a = askgroups();
    const float del = askfloat(says("enter number of std dev's for largest difference in means, del: "));
    // The same span serves the filling, the listing and the ncp, so the unused zeros behind it
    // don't enter the standard deviation.
    const std::span<float> made(means.data(), groupcount(a));
    makemeans(del, sd, xbar, a, made);
    showvec(made);
    con::Printf("mse: %f\n", sd * sd);
    return ncpperunit(a, made, sd * sd);
}

int findn(float a, float ncpUnit, float &alpha, float &beta) {
    // Both ends are excluded, and a NaN fails the comparisons as well.
    const auto unitinterval = [](float v) { return v > 0.0f && v < 1.0f; };
    alpha = askfloat(says("enter type I error rate, alpha (0..1): "), unitinterval);
    beta = askfloat(says("enter type II error rate, beta (0..1): "), unitinterval);
    con::Printf("\n");
    const SearchResult result = searchn(
        a,
        ncpUnit,
        alpha,
        beta,
        [](const SearchStep &s) {
            // n and df2 are floats cut to int for display: with a = 3.5 and n = 2 the search uses
            // df2 = 3.5 while the line shows 3.
            con::Printf("n(df2),beta, phi, power: %3d(%3d) %5.4f %5.3f %5.4f\n",
                        static_cast<int>(s.n),
                        static_cast<int>(s.df2),
                        s.typeII,
                        s.phi,
                        s.power);
        },
        [] { con::KeyHit(); });
    char text[120];
    if (result.end == SearchEnd::NoEffect) {
        std::snprintf(text,
                      sizeof text,
                      " the ncp per unit is 0: the type II error is 1 - alpha = %5.4f at every n, above beta",
                      1.0f - alpha);
        runerror(text);
    }
    if (result.end == SearchEnd::Bound) {
        std::snprintf(text, sizeof text, " the power can't be reached with up to %d units per group", kMaxGroupSize);
        runerror(text);
    }
    con::Printf("\n");
    // The other two endings have left through runerror, so this n is the one that met beta.
    return static_cast<int>(result.n);
}

int getncp(float &alpha, float &beta) {
    FloatVector data, means;
    // A std::array of floats starts with indeterminate values, and the code below fills only a
    // part of each vector.
    zerovec(data);
    zerovec(means);
    const int choice = askint(printchoices, [](int c) { return c >= 0 && c <= 2; });
    float a = 0.0f, mse = 0.0f, ncp = 0.0f;
    if (choice == 0) {
        std::string name;
        const int count = readdata(data, name);
        // Only the first count entries came from the file; the zeros after them would distort the
        // mean and the deviation.
        const std::span<const float> kept(data.data(), count);
        const float xbar = vecmean(kept);
        // A single point has a deviation of 0, which makes the mse 0, and ncpfault then ends the
        // run.
        const float sd = vecstdev(kept);
        ncp = ncpfromdata(sd, xbar, a, means);
        mse = sd * sd;
    } else if (choice == 1) {
        a = askgroups();
        mse = askfloat(says("enter mse: "));
        const int count = groupcount(a);
        // Groups are numbered from 0 and a fraction is cut: a = 3 and a = 3.5 both ask for mu[0]
        // to mu[2].
        for (int i = 0; i < count; ++i) means[i] = askfloat([i] { con::Printf("enter mu[%d]: ", i); });
        ncp = ncpperunit(a, std::span<const float>(means.data(), count), mse);
    } else {
        a = askgroups();
        // The contrast is given in units of sqrt(mse), so the mse is fixed at 1: a = 3 gives the
        // means -1, -1, 2 and an ncp per unit of 6.
        mse = 1.0f;
        ncp = contrastmeans(a, std::span<float>(means.data(), groupcount(a)));
    }
    // One check serves all three choices. It follows the ncp because a division by an mse of 0 has
    // by then given infinity or NaN, and it must come before the search.
    if (const auto fault = ncpfault(a, mse, ncp)) runerror(*fault);

    const int n = findn(a, ncp, alpha, beta);
    con::Printf("The means are \n\n");
    showvec(std::span<const float>(means.data(), groupcount(a)));
    con::Printf("\nand the mse is %f\n", mse);
    return n;
}

int runfennick() {
    con::SetCaption(kCaption);
    float alpha = 0.0f, beta = 0.0f;
    const int n = getncp(alpha, beta);
    con::Printf("\nUsing these means and mse, %d units per group are required\n", n);
    con::Printf("to detect a significant effect in the one-way ANOVA\n");
    // The power printed comes from the beta typed in, not from the error reached: a beta of 0.2
    // prints 80.0% even when the search ended below it.
    con::Printf("with a %5.4f type I error rate and %4.1f%% power.\n", alpha, 100.0f * (1.0f - beta));
    finalkeyloop();
    return 0;
}

}  // namespace fennick
