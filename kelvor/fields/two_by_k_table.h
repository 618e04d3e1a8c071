#pragma once
// The 2xk table of the two rank-sum dialogs (the test and the simulation of its power): the
// number of categories k, and a reference row and an alternative row over them, typed into edits
// of the same ids in both dialogs and kept in single precision.
#include "kelvor/fields/fields.h"
#include "kelvor/fields/rules.h"

#include <array>
#include <span>

namespace kelvor::two_by_k {

inline constexpr int kMaxCategories = 10;

inline constexpr std::array<int, kMaxCategories> kReferenceIds = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
inline constexpr std::array<int, kMaxCategories> kAlternativeIds = {111, 112, 113, 114, 115, 116, 117, 118, 119, 120};

// k: a whole number from 1 to 10 (the text replaces an "Error" too).
inline constexpr Rule kCategoriesRule{Range::Closed(1.0, kMaxCategories).AndWhole(), "1<k<=10"};

// What the status line says of a row that is no probability profile.
inline constexpr const char *kProfileFault = "Probabilities must be between 0 and 1, and profiles must sum to 1";

struct Rows {
    std::array<float, kMaxCategories> reference{};
    std::array<float, kMaxCategories> alternative{};

    std::span<const float> Reference(int k) const { return {reference.data(), static_cast<std::size_t>(k)}; }
    std::span<const float> Alternative(int k) const { return {alternative.data(), static_cast<std::size_t>(k)}; }
};

// The first k values of both rows, each category's reference value before its alternative value;
// a field that holds no number shows "Error" and leaves its value 0. Returns the errors.
int ReadRows(Fields &fields, int k, Rows &rows);

}  // namespace kelvor::two_by_k
