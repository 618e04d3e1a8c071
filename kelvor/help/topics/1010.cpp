// The power of Fisher's exact test: the launcher of the program sablet in the Power menu.
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

// The extern declaration gives the const object below external linkage; with the definition alone
// the name could not be reached from another translation unit.
extern const HelpTopic topic_1010;
// The dialog has no field to read or fill, since sablet asks its questions in its own window. That
// is why .fields is empty and .example holds std::nullopt: there is no input and result to pair.
// .failures is empty too, because a failed start shows no message that could be looked up; the
// notes describe it instead. Two windows are named here, and their captions differ: the dialog's
// has no apostrophe, the console window's has one.
const HelpTopic topic_1010 = {
    .context = 1010,
    .menu = "Power",
    .title = "Power of Fisher's exact test",
    .about = "The exact power function of the UMPU (uniformly most powerful unbiased) level alpha test for "
             "2x2 tables, computed by a program of its own, sablet, in a console window.",
    .dialogs =
        {
            {.command = 1032,
             .templateId = 3000,
             .menuItem = "Fisher's Exact",
             .caption = "Fishers Exact Test Power",
             .computes = "Go starts sablet in its own window, captioned \"Fisher's Exact Test Power\". It asks "
                         "for alpha (the type I error rate), the tail (0 left, 1 right, 2 two-sided), the "
                         "sampling design (0 double dichotomy: only the total is fixed; 1 comparative trial: the "
                         "row totals are fixed; 2 independence trial: both margins are fixed) and an observed 2x2 "
                         "table. It prints the exact test for the table's margins with the p-value of the "
                         "observed table, then the exact power along alternatives that keep the observed margin "
                         "proportions, as a table and as a character plot. With the randomisation of the UMPU test "
                         "set to zero it is Fisher's exact test. The double dichotomy takes the longest.",
             .fields = {},
             .example = std::nullopt,
             .notes = {"Each press of Go starts one more copy; the calculator passes it nothing and reads "
                       "nothing back. Closing this dialog leaves the program running; the calculator closes "
                       "its window when it ends.",
                       "Nothing is shown when the program cannot be started: sablet must stand beside the "
                       "calculator's program or on the search path."},
             .button = "Go"},
        },
    .failures = {},
};

}  // namespace kelvor::help::topics
