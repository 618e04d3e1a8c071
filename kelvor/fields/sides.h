#pragma once
// The sides of a test as the test dialogs and the rank-sum dialogs read them from their sides
// list, by the first character of its text: "L" or "l" the left (lower) tail, "R" or "r" the
// right (upper) tail, and any other text, an empty one included, two-sided, for which "Two" is
// written back into the list.
#include "kelvor/fields/fields.h"

#include <string>
#include <vector>

namespace kelvor {

// The library's sides code.
enum class Sides { Left = 1, Right = 2, Two = 3 };

// The sides list's items in the order they are added, "Two" first and selected.
inline const std::vector<std::string> kSidesItems = {"Two", "Left", "Right"};
// The same items as a sorted list shows them: "Two", selected, is the third.
inline const std::vector<std::string> kSortedSidesItems = {"Left", "Right", "Two"};
inline constexpr int kSortedTwo = 2;

Sides ReadSides(Fields &fields, int id);

// The tails alpha is shared by: 2 for a two-sided test, else 1.
inline double TailsOf(Sides sides) { return sides == Sides::Two ? 2.0 : 1.0; }

}  // namespace kelvor
