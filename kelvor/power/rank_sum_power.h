#pragma once
// The simulated power of the Wilcoxon rank-sum test for 2xK tables, over the dialog's fields: the
// reference and alternative profiles over K categories, alpha and the sides, then for each of ten
// columns its two sample sizes and a number of tables to draw. Each usable column draws its tables
// in turn, counts how often the test rejects, and shows the estimated power with 95% confidence
// limits; interim values every 100 tables, one waiting message let through every 1000 draws.
#include "kelvor/fields/fields.h"
#include "kelvor/fields/sides.h"
#include "kelvor/fields/two_by_k_table.h"

#include <cstdint>

namespace kelvor::rank_sum_power {

inline constexpr int kColumns = 10;

// The controls beside the grid (the grid's rows: two_by_k and ColumnIds).
inline constexpr int kCategories = 181;  // K
inline constexpr int kAlpha = 182;
inline constexpr int kSides = 183;
inline constexpr int kGo = 184;
inline constexpr int kHelp = 186;
inline constexpr int kStatus = 187;
inline constexpr unsigned long kHelpContext = 1026;

// The largest sample size the counts of a column hold, and the most tables a column may draw: its
// tables and rejections are counted in 32 bits.
inline constexpr double kMaxSampleSize = 32767.0;
inline constexpr double kMaxTables = 4e9;

// The fields of column c (0 ... 9).
struct ColumnIds {
    int lower, power, upper;  // the outputs
    int nref, nalt, tables;   // the inputs
};
constexpr ColumnIds ColumnOf(int c) { return {121 + c, 131 + c, 141 + c, 151 + c, 161 + c, 171 + c}; }

// The clock each column seeds the random generator from: the calendar time in seconds, of which
// the generator takes the low 16 bits (two columns started within a second draw alike).
using SeedClock = std::uint32_t (*)();
std::uint32_t CalendarSeconds();

// Whether the test rejects at statistic z against the critical value zc.
bool Rejects(double z, float zc, Sides sides);

// The interim power of a column after t tables and its limits, and "Evaluating table: t".
void showprogress(Fields &fields, const ColumnIds &column, std::uint32_t rejections, std::uint32_t t);

// One column: the generator seeded from the clock, `tables` tables of nref and nalt draws from the
// profiles' first m + 1 categories, and the power and its limits shown. False when the run must
// stop (nothing more written).
bool simpower(Fields &fields,
              const ColumnIds &column,
              const two_by_k::Rows &profiles,
              int m,
              std::uint32_t tables,
              int nref,
              int nalt,
              float zc,
              Sides sides,
              SeedClock clock);

// Set-up: the sides list; every edit keeps its template's text.
void SetupRankSumPower(Fields &fields);

// One press of "&Go".
void RunRankSumPower(Fields &fields, SeedClock clock = CalendarSeconds);

}  // namespace kelvor::rank_sum_power
