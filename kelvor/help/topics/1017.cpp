// The group size of a one-way analysis of variance: the launcher of the program fennick in the
// Power menu.
#include "kelvor/help/help_topic.h"

namespace kelvor::help::topics {

// Lets other translation units refer to the const object that follows, which would have internal
// linkage if it were defined without this declaration.
extern const HelpTopic topic_1017;
const HelpTopic topic_1017 = {
    .context = 1017,
    .menu = "Power",
    .title = "Group size for a one-way analysis of variance",
    .about = "The number of units per group that a one-way analysis of variance needs, computed by a program "
             "of its own, fennick, in a console window.",
    .dialogs =
        {
            {.command = 1030,
             .templateId = 3200,
             .menuItem = "Oneway AOV",
             .caption = "One Way Anova Power",
             .computes = "Go starts fennick in its own window, captioned \"ANOVA Power\". It finds the number of "
                         "units per group that a one-way analysis of variance with a groups needs so that its F "
                         "test at level alpha has a type II error of at most beta (power at least 1 - beta) "
                         "against given group means and mean square error. The means come from one of three "
                         "sources: a data file, whose mean and standard deviation anchor equally spaced means "
                         "(choice 0); an mse and means typed in (choice 1); or the standard contrast with mse 1 "
                         "(choice 2). It then raises the group size from 2 one step at a time, printing the type "
                         "II error and the power of each step, until the target is met.",
             .fields = {},
             .example = std::nullopt,
             .notes = {"The data file is plain text: a name without blanks, the number of values, then the "
                       "values (at most 300 are read); only values strictly between the bounds you give are "
                       "kept.",
                       "Each press of Go starts one more copy; the calculator passes it nothing and reads "
                       "nothing back. Closing this dialog leaves the program running; the calculator closes "
                       "its window when it ends.",
                       "Nothing is shown when the program cannot be started: fennick must stand beside the "
                       "calculator's program or on the search path."},
             .button = "Go"},
        },
    .failures = {},
};

}  // namespace kelvor::help::topics
