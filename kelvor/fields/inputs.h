#pragma once
// A dialog's number inputs and results as data, as its tables give them: each input field with the
// width it is read at, the starting value its variable keeps when the field cannot be read, and
// its rules in the order they are tested; then the rules across fields ("0<=x<=n"), tested once
// every input is read; and each result field with the format of its numbers. A broken rule writes
// its text into its field and counts one error; when a field gets two texts, the later one stays.
#include "kelvor/fields/fields.h"
#include "kelvor/fields/rules.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace kelvor {

inline constexpr std::size_t kMaxRulesPerInput = 2;

struct NumberInput {
    int id;
    double start;
    std::array<Rule, kMaxRulesPerInput> rules = {};  // unused ones have no text
    Width width = Width::Nine;

    // Whether every rule of the input accepts x.
    bool Accepts(double x) const;
};

// A rule on the values of several inputs (given in input order); its text goes into field `id`.
struct CrossRule {
    int id;
    const char *text;
    bool (*accepts)(std::span<const double> values);
};

// A result field and the format its numbers are shown in (ShowDouble's width and precision).
struct NumberResult {
    int id;
    int width;
    int precision;
};

// An input without a rule, and one with up to two rules.
constexpr NumberInput Free(int id, double start) { return {id, start}; }
constexpr NumberInput Ruled(int id, double start, Rule first, Rule second = {}) { return {id, start, {first, second}}; }

// Each input in order: `values` gets its starting value, then the number read from its field; a
// value outside a rule (the starting value too, when the field could not be read) gets the rule's
// text into the field. Returns the errors of the reads and the rules.
int ReadInputs(Fields &fields, std::span<const NumberInput> inputs, std::span<double> values);

// Tests the rules across fields in order on the values read; returns the rules broken.
int CheckAcross(Fields &fields, std::span<const CrossRule> rules, std::span<const double> values);

// x in its result field, in the field's format.
void ShowResult(Fields &fields, const NumberResult &result, double x);

// The same text into each of the fields (after a refused input, "Error" into every result).
void WriteEach(Fields &fields, std::span<const NumberResult> results, const std::string &text);

}  // namespace kelvor
