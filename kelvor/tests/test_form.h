#pragma once
// A test dialog as data: its template, buttons and help topic, its control objects in
// construction order, the number inputs a press reads (each edit takes as many characters as its
// input is read at), and the set-up and press that read and write its fields.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"
#include "kelvor/fields/inputs.h"

#include <span>

namespace kelvor {

struct TestForm {
    int templateId;
    FamilyCommands commands;
    std::span<const ControlObject> controls;
    std::span<const NumberInput> inputs;
    void (*setUp)(Fields &fields);
    void (*press)(Fields &fields);
};

}  // namespace kelvor
