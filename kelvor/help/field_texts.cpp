/*
 * Holds the wording for unreadable and rule-breaking fields in one place, so that topics of
 * different menus explain them alike.
 */
#include "kelvor/help/field_texts.h"

namespace kelvor::help {

FailureHelp UnreadableField() {
    return {"Error (in a field)",
            "The field is empty or does not hold one number: a sign, digits with at most one decimal point, and "
            "an exponent if wanted (0.5, -2, 1.5e-10), with nothing after it, a blank included. A field takes "
            "at most nine characters, so write very small or very large numbers with an exponent. Correct the "
            "field and compute again."};
}

// The last sentence covers fields like the number of bins, which falls back to 0, outside 1 to 10,
// and so shows its rule when empty.
FailureHelp BrokenRule(const char *text) {
    return {text,
            "The number lies outside the values the field accepts, as listed above; the text names the rule. "
            "Where the dialog's starting value for a field is itself outside its rule, an empty or unreadable "
            "field shows the rule too."};
}

}  // namespace kelvor::help
