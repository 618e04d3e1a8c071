#pragma once
// The goodness-of-fit dialog's set-up and press, over its fields: up to ten bins (bin value,
// observed count and, when the check box says so, the expected count typed in), the number of
// bins, the fit and alpha read and checked, then one gof envelope built on them, whose results
// fill the outputs and, when it computed them, the E row.
#include "kelvor/fields/fields.h"

#include <array>

namespace kelvor::goodfit {

inline constexpr int kColumns = 10;

// The controls the press reads and writes, columns left to right.
inline constexpr std::array<int, kColumns> kBinIds = {136, 137, 138, 139, 140, 143, 144, 145, 108, 109};
inline constexpr std::array<int, kColumns> kObservedIds = {110, 111, 112, 114, 115, 116, 117, 118, 119, 120};
inline constexpr std::array<int, kColumns> kExpectedIds = {101, 102, 103, 104, 105, 106, 107, 113, 121, 122};
inline constexpr int kBinCount = 146;  // K
inline constexpr int kFitTo = 147;
inline constexpr int kAlpha = 123;
inline constexpr int kTypedIn = 141;  // "Input Expected Values"
inline constexpr int kPValue = 150;
inline constexpr int kPower = 132;
inline constexpr int kSampleSize = 130;
inline constexpr int kChiSq = 153;
inline constexpr int kEffectSize = 155;
inline constexpr int kStatus = 135;
inline constexpr int kCompute = 156;
inline constexpr int kHelp = 149;
inline constexpr unsigned long kHelpContext = 1018;

// The largest count a bin takes, typed in or observed: nine digits, so every sum and square of
// them stays exact enough to be shown.
inline constexpr double kMostCount = 1e9;

// Set-up: K "3", alpha "0.2", the outputs one blank each, the fits listed with "Raw" selected,
// the thirty bin fields empty.
void SetupGoodfit(Fields &fields);

// One press of the compute button.
void RunGoodfit(Fields &fields);

}  // namespace kelvor::goodfit
