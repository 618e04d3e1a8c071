#include "console/sablet/dialogue.h"

#include "console/sablet/help_text.h"
#include "console/sablet/sablet_io.h"
#include "platform/console/console.h"

#include <cctype>

namespace pc = platform::console;

namespace sablet {

namespace {

// A read that converts nothing stops the program; the run time ends it at the end of input, so no
// prompt can repeat for ever.
template <typename T>
void readvalue(const char *format, T &value) {
    if (pc::Scanf(format, &value) != 1) stoperror("serious entry error");
}

}  // namespace

void waitforq(const char *prompt) {
    pc::Printf("\n%s", prompt);
    while (std::toupper(pc::GetKey()) != 'Q') pc::Printf("\r%s", prompt);
}

void readparams(Params &p) {
    for (const char *line : kHelpLines) pc::Printf("%s", line);
    for (;;) {
        pc::Printf("Enter alpha: ");
        readvalue("%f", p.alpha);
        if (p.alpha > 0.0f && p.alpha < 1.0f) break;
        pc::Printf("\nalpha must be 0<alpha<1.0\n");
    }
    pc::Printf("\n");
    for (;;) {
        pc::Printf("enter tail:(0-LEFT, 1-RIGHT, 2-TWO): ");
        readvalue("%d", p.tail);
        if (p.tail >= 0 && p.tail <= 2) break;
        pc::Printf("\ntail must be 0,1, or 2\n");
    }
    pc::Printf("\n");
    for (;;) {
        pc::Printf("enter margins:(0,1,2): ");
        readvalue("%d", p.margins);
        if (p.margins >= 0 && p.margins <= 2) break;
        pc::Printf("\nmargins must be 0, 1 or 2\n");
    }
}

void readtable(fourfold &t) {
    for (;;) {
        int n11, n12, n21, n22;
        pc::Printf("enter n11: ");
        readvalue("%d", n11);
        pc::Printf("enter n12: ");
        readvalue("%d", n12);
        pc::Printf("enter n21: ");
        readvalue("%d", n21);
        pc::Printf("enter n22: ");
        readvalue("%d", n22);
        t.n11 = static_cast<float>(n11);
        t.n12 = static_cast<float>(n12);
        t.n21 = static_cast<float>(n21);
        t.n22 = static_cast<float>(n22);
        if (n11 < 0 || n12 < 0 || n21 < 0 || n22 < 0) {
            pc::Printf("error: nij < 0: n11=%5.0f n12=%5.0f n21=%5.0f n22=%5.0f\n", t.n11, t.n12, t.n21, t.n22);
        } else if (static_cast<long long>(n11) + n12 + n21 + n22 > kLargestTotal) {
            // Beyond it the counts are no longer whole floats and no result can be trusted; the sum
            // of four ints may itself pass the range of an int.
            pc::Printf("error: %s\n", tabletoolarge());
        } else {
            break;
        }
        pc::Printf("reenter data\n");
    }
    filltotals(t);
}

void pressanykey() {
    pc::Printf("press any key to continue");
    pc::GetKey();
    pc::Printf("\n");
}

void normalend() {
    waitforq("Press Q(q) to quit");
    pc::PostQuit(0);
}

}  // namespace sablet
