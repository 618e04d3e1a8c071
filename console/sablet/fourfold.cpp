#include "console/sablet/fourfold.h"

namespace sablet {

fourfold newtable() { return fourfold{}; }

void copytable(fourfold &to, const fourfold &from) { to = from; }

void filltotals(fourfold &t)
{
    t.r1 = t.n11 + t.n12;
    t.r2 = t.n21 + t.n22;
    t.c1 = t.n11 + t.n21;
    t.c2 = t.n12 + t.n22;
    t.n = t.r1 + t.r2;
}

}  // namespace sablet
