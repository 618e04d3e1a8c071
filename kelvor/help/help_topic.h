#pragma once
// The calculator's help as data: one topic per context number that a menu command or a dialog's
// Help button asks for, each in its own file topics/NNNN.cpp (NNNN the context number) defining
// `kelvor::help::topics::topic_NNNN`; the build lists the files, so a new topic is a new file.
// A topic describes each dialog that asks for it: what it computes, each field with the values it
// accepts and the text it shows for others, and one press worked through, which the tests repeat
// on the dialog itself and check against R (tools/refdata/help_examples.R).
#include <optional>
#include <vector>

namespace kelvor::help {

// A field of a dialog: inputs with the values a press accepts, results without.
struct FieldHelp {
    int id;
    const char *label;               // the label beside the field, as the dialog shows it
    const char *meaning;             // what the number is
    const char *accepts = nullptr;   // the values accepted, in words; null for a result
    const char *ruleText = nullptr;  // what the field shows for a value outside them; null: no rule
    bool ruleWhenEmpty = false;      // an empty field shows the rule too (its starting value breaks it)
    bool alsoResult = false;         // an input that shows the result when the dialog solves for it
};

struct FieldText {
    int id;
    const char *text;
};

// One press worked through: the texts typed, in field order, and what the result field then shows;
// before typing, the buttons clicked (radio buttons, check boxes: id and text as read) and the
// items picked in drop-down lists (id and item text). A result estimated by simulation differs
// from press to press: `shown` is then the exact value, and `within` how near it a press comes.
struct WorkedExample {
    std::vector<FieldText> typed;
    FieldText shown;
    const char *reading;  // the result in words
    std::vector<FieldText> pressed = {};
    std::vector<FieldText> chosen = {};
    const char *within = nullptr;  // "0.016"; null for a result shown exactly
};

struct DialogHelp {
    int command;           // the menu command that opens the dialog
    int templateId;        // its template
    const char *menuItem;  // the menu item as read, without its key ("Mean Std Probs")
    const char *caption;
    const char *computes;  // what a press computes: which tail, which parametrisation
    std::vector<FieldHelp> fields;
    std::optional<WorkedExample> example;
    std::vector<const char *> notes = {};
    const char *button = "go";  // the compute button as read
};

// A text a dialog shows in place of a number, what it means and what to try.
struct FailureHelp {
    const char *text;
    const char *meaning;
};

struct HelpTopic {
    unsigned long context;
    const char *menu;  // the menu whose items ask for it, as read ("Chi square")
    const char *title;
    const char *about;  // the opening paragraph
    std::vector<DialogHelp> dialogs;
    std::vector<FailureHelp> failures;
};

}  // namespace kelvor::help
