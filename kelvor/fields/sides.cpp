#include "kelvor/fields/sides.h"

namespace kelvor {
namespace {

constexpr ListChoice kOneSided[] = {{'L', static_cast<int>(Sides::Left)}, {'R', static_cast<int>(Sides::Right)}};

}  // namespace

// "Two" itself is no choice of its own: it is the fallback, so it is written back too.
Sides ReadSides(Fields &fields, int id) {
    return static_cast<Sides>(fields.ReadChoice(id, kOneSided, static_cast<int>(Sides::Two), "Two"));
}

}  // namespace kelvor
