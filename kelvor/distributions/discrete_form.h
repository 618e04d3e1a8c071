#pragma once
// The shape shared by the binomial, Poisson, negative binomial and hypergeometric dialogs: up to
// four number inputs with their rules, the rules across them, two results (the probability of x
// and the distribution function at x) and one computation that writes both.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"
#include "kelvor/fields/inputs.h"

#include <array>
#include <cstddef>

namespace kelvor {

constexpr std::size_t kMaxDiscreteInputs = 4;
constexpr std::size_t kMaxDiscreteRulesAcross = 5;
using DiscreteValues = std::array<double, kMaxDiscreteInputs>;

// The buttons and help topic the four dialogs share.
inline constexpr int kDiscreteCompute = 156;
inline constexpr int kDiscreteHelp = 125;
inline constexpr unsigned long kDiscreteHelpContext = 1005;

struct DiscreteForm;

// The computation: the values read, in field order, into the two result fields. A run that
// sums many terms steps through Fields::Step and writes nothing once it says stop.
using DiscreteCompute = void (*)(const DiscreteForm &form, const DiscreteValues &values, Fields &fields);

struct DiscreteForm {
    int templateId;
    std::array<NumberInput, kMaxDiscreteInputs> inputs;     // in field order; unused entries have id 0
    std::array<CrossRule, kMaxDiscreteRulesAcross> across;  // tested in order; unused entries have id 0
    NumberResult probability;                               // P(X = x)
    NumberResult distribution;                              // P(X <= x)
    DiscreteCompute compute;
    // Set-up empties every edit; the Poisson dialog leaves its template's texts.
    bool clearedAtSetup = true;

    std::size_t InputCount() const;
    std::size_t RulesAcross() const;
    FamilyCommands Commands() const {
        // The dialogs that empty their edits name the compute button before doing so.
        return {kDiscreteCompute, kDiscreteHelp, kDiscreteHelpContext, clearedAtSetup};
    }
};

// Set-up: the inputs and both results emptied, unless the form keeps its template's texts.
void SetupDiscreteForm(const DiscreteForm &form, Fields &fields);

// One press of the compute button: every input read and checked, then the rules across them;
// any error puts "Error" into both results, else the form computes.
void RunDiscreteForm(const DiscreteForm &form, Fields &fields);

}  // namespace kelvor
