// The group means and the non-centrality they give: 32-bit floats throughout.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace fennick {

// Both the data vector and the means vector hold this many floats.
inline constexpr int kVectorSize = 300;
using FloatVector = std::array<float, kVectorSize>;

void zerovec(std::span<float> values);
float vecmean(std::span<const float> values);
// Sample standard deviation, 0 for one value or none. Deviations are taken from the mean in a
// second pass, so close large values (10000, 10001, 10002) keep their spread in float.
float vecstdev(std::span<const float> values);

// How many means a number of groups makes: a truncated, 0 below one group, at most the vector.
int groupcount(float a);

// The three ways of spacing the means, numbered as the user picks them.
enum class Spacing { Increase = 1, Decrease = 2, Split = 3 };

// Equally spaced means, the largest minus the smallest being del * sd (for a whole a), written
// into every entry of means.
void spacedmeans(Spacing method, float del, float sd, float xbar, float a, std::span<float> means);

// The standard contrast (-1 ... -1, a - 1) with mse 1; returns its ncp per unit, a (a - 1).
float contrastmeans(float a, std::span<float> means);

// (a - 1) s^2 / mse, s the standard deviation of the means.
float ncpperunit(float a, std::span<const float> means, float mse);

// Why no group size can be searched for these inputs, or nothing when the search can run. An ncp
// per unit of 0 (equal means) can be searched: whether beta is reached depends on alpha and beta.
std::optional<std::string> ncpfault(float a, float mse, float ncp);

}  // namespace fennick
