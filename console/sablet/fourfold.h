// One 2x2 table of counts with its totals, in 32-bit floats.
#pragma once

namespace sablet {

// The largest grand total the program takes: up to 2^24 every count, total and support point is a
// whole float, and the results have been checked against double-precision references there.
constexpr long long kLargestTotal = 16777216;
// Why a larger table is refused: "table too large: n11+n12+n21+n22 > 16777216".
const char *tabletoolarge();

struct fourfold {
    float n11 = 0, n12 = 0, n21 = 0, n22 = 0;  // cell counts
    float r1 = 0, r2 = 0;                      // row totals
    float c1 = 0, c2 = 0;                      // column totals
    float n = 0;                               // grand total
};

fourfold newtable();
void copytable(fourfold &to, const fourfold &from);
// Fills the totals from the four cells.
void filltotals(fourfold &t);

}  // namespace sablet
