/*
 * Fills a table's margins from its four cells; the grand total comes from the row totals, so those
 * must be summed first.
 */
#include "console/sablet/fourfold.h"

#include <string>

namespace sablet {

const char *tabletoolarge() {
    // Being static, the string outlives the call, so the returned pointer stays valid.
    static const std::string text = "table too large: n11+n12+n21+n22 > " + std::to_string(kLargestTotal);
    return text.c_str();
}

fourfold newtable() { return fourfold{}; }

void copytable(fourfold &to, const fourfold &from) { to = from; }

void filltotals(fourfold &t) {
    t.r1 = t.n11 + t.n12;
    t.r2 = t.n21 + t.n22;
    t.c1 = t.n11 + t.n21;
    t.c2 = t.n12 + t.n22;
    t.n = t.r1 + t.r2;
}

}  // namespace sablet
