#pragma once
// A test dialog as data: its template, buttons and help topic, its control objects in
// construction order, and the set-up and press that read and write its fields.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"

#include <span>

namespace kelvor {

struct TestForm {
    int templateId;
    FamilyCommands commands;
    std::span<const ControlObject> controls;
    void (*setUp)(Fields &fields);
    void (*press)(Fields &fields);
};

}  // namespace kelvor
