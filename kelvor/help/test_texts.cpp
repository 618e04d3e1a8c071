/*
 * Supplies the sides wording and a freshly built failure list for the test dialogs.
 */
#include "kelvor/help/test_texts.h"

#include "kelvor/help/field_texts.h"

namespace kelvor::help {

// One text for all sides fields, so "Left" and "left" are explained alike.
const char *const kSidesAccepts =
    "Two (a difference either way: both tails), Left (the lower tail) or Right (the upper tail), "
    "read by the first letter: L or l is Left, R or r is Right, anything else, an empty text too, is Two, "
    "which is then written back";

// The first two entries come from the shared field texts; only "Error" is worded here.
std::vector<FailureHelp> TestFailures() {
    return {
        UnreadableField(),
        BrokenRule("A rule such as N>1 (in a field)"),
        {"Error (in P-value and Power)",
         "A field was refused, and its own text says why; nothing was computed, and the other results still "
         "show the last accepted press. Error in a single result means the library could not compute that "
         "value for these inputs (an extreme statistic or degrees of freedom)."},
    };
}

}  // namespace kelvor::help
