#pragma once
// What the texts in place of a number mean in the four t and z power dialogs, which read each field
// at nineteen characters; `refusal` is what they show when the library refuses the question.
#include "kelvor/help/help_topic.h"

#include <vector>

namespace kelvor::help {

std::vector<FailureHelp> PowerFailures(const FailureHelp &refusal);

// The five edits of the four dialogs, which differ in what their sample size and difference are.
struct PowerSampleSize {
    const char *label;
    const char *meaning;
    const char *accepts;  // when solving for Power, and what shows for a number that is none or refused
};
std::vector<FieldHelp> PowerFields(const PowerSampleSize &n, const char *difference);

// The notes of the four dialogs: the two groups of radio buttons, and how the sample size is found.
extern const char *const kPowerChoicesNote;
extern const char *const kPowerSearchNote;

}  // namespace kelvor::help
