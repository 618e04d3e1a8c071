#pragma once
// The shape of the four t and z power dialogs: alpha, power, N, standard deviation and difference
// in edits; the sides and what to solve for in two radio groups; one library call for the power
// at N and one for the N that reaches a power. The dialogs differ only in their data: the test,
// the number of samples, the library calls and their failure text, the help topic and the order
// their control objects are built in.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/fields/fields.h"

#include <array>

namespace kelvor {

// The control ids the four dialogs share.
namespace power_ids {
inline constexpr int kAlpha = 103;       // the total type I error
inline constexpr int kPower = 104;       // input when solving for N, result when solving for power
inline constexpr int kN = 105;           // N per group: input when solving for power, else result
inline constexpr int kStdDev = 107;      // standard deviation
inline constexpr int kDifference = 108;  // difference to detect
inline constexpr int kLeft = 106;        // sides
inline constexpr int kRight = 113;
inline constexpr int kTwoSided = 102;
inline constexpr int kSolvePower = 109;  // solve for
inline constexpr int kSolveN = 110;
inline constexpr int kGo = 111;
inline constexpr int kHelp = 114;
}  // namespace power_ids

// A text variant of the library: the power at N, or the N that reaches a power, of a test with
// effect size es, one-tail alpha, k samples and the sides code as tail.
using PowerCall = int (*)(char *buffer, double es, double alpha, double nOrPower, double k, double tail);

inline constexpr std::size_t kPowerControlCount = 10;

struct PowerForm {
    int templateId;
    double samples;  // k: 1 or 2
    PowerCall powerAtN;
    PowerCall sampleSize;
    const char *failureText;  // shown when the library refuses
    unsigned long helpContext;
    std::array<ControlObject, kPowerControlCount> controls;  // in construction order

    FamilyCommands Commands() const { return {power_ids::kGo, power_ids::kHelp, helpContext}; }
};

// Set-up: 2-sided and N checked; the edits keep their template texts.
void SetupPowerForm(Fields &fields);

// One press of "&Go".
void RunPowerForm(const PowerForm &form, Fields &fields);

}  // namespace kelvor
