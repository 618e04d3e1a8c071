#pragma once
// The shape shared by the continuous distribution dialogs: a few number inputs, each with a
// starting value and a range rule whose text goes into the offending field, one computation that
// turns the values into the text of the result field, and the family's three buttons.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"
#include "kelvor/fields/inputs.h"

#include <array>
#include <cstddef>
#include <string>

namespace kelvor {

constexpr std::size_t kMaxFormInputs = 4;
using FormValues = std::array<double, kMaxFormInputs>;

// The computation: the input values, in field order, to the text of the result field.
using FormCompute = std::string (*)(const FormValues &values);

struct ContinuousForm {
    int templateId;
    int computeId;
    int helpId;
    int resultId;
    unsigned long helpContext;
    std::array<NumberInput, kMaxFormInputs> inputs;  // in field order; unused entries have id 0
    FormCompute compute;
    // The standard normal probability leaves its result alone when its input is refused.
    bool errorIntoResult = true;

    std::size_t InputCount() const {
        std::size_t n = 0;
        while (n < inputs.size() && inputs[n].id != 0) ++n;
        return n;
    }
    FamilyCommands Commands() const { return {computeId, helpId, helpContext}; }
};

// Set-up: every edit emptied, the result field too.
void ClearForm(const ContinuousForm &form, Fields &fields);

// One press of the compute button.
void RunForm(const ContinuousForm &form, Fields &fields);

}  // namespace kelvor
