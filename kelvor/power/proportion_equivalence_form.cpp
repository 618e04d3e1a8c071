#include "kelvor/power/proportion_equivalence_form.h"

#include "kelvor/fields/inputs.h"
#include "kelvor/power/equivalence.h"

#include <cmath>
#include <iterator>
#include <string>

namespace kelvor {

using namespace equivalence_ids;
using namespace proportion_equivalence_ids;

namespace {

// In the order they are read. An unreadable field keeps "Error" and its default, which its rule
// accepts.
const NumberInput kInputs[] = {
    Ruled(kRange, 1.0, {kPositive, "A > 0"}),
    Ruled(kLevel, 0.95, {kUnitOpen, "0<Level<1"}),
    Ruled(kCoverage, 0.90, {kUnitOpen, "0<Beta<1"}),
    Ruled(kStandardProp, 0.5, {kUnitOpen, "0<ps<1"}),
    Ruled(kTestProp, 0.5, {kUnitOpen, "0<pt<1"}),
};

// The normal approximation wants at least this many expected in each cell.
constexpr double kFewestExpected = 5.0;

constexpr const char *kWarning = "Warning assumptions may be violated: (n*ps<5) or (n*(1-ps)<5) or (n*pt<5) or "
                                 "(n*(1-pt)<5). ";

bool FewExpected(double n, double ps, double pt) {
    return n * ps < kFewestExpected || n * (1.0 - ps) < kFewestExpected || n * pt < kFewestExpected ||
           n * (1.0 - pt) < kFewestExpected;
}

}  // namespace

void SetupProportionEquivalence(Fields &fields) {
    fields.SetText(kRange, "1.0");
    fields.SetText(kLevel, "0.95");
    fields.SetText(kCoverage, "0.90");
    fields.SetText(kStandardProp, "0.5");
    fields.SetText(kTestProp, "0.5");
    SetupTypeList(fields);
    fields.SetText(kN, " ");
    fields.SetText(kStatus, kEnterData);
}

void RunProportionEquivalence(Fields &fields) {
    double values[std::size(kInputs)];
    int errors = ReadInputs(fields, kInputs, values);
    const double a = values[0], level = values[1], coverage = values[2], ps = values[3], pt = values[4];
    const EquivalenceType type = ReadType(fields);

    // The difference is taken one-sided: only a standard above the test uses up the range.
    const double d = a - (ps - pt);
    const RangeLeft left = RangeLeftOf(d);
    if (left != RangeLeft::Some) ++errors;
    if (errors != 0) {
        fields.SetText(kStatus, ErrorStatus(left, "ps-pt"));  // the n field keeps its text
        return;
    }

    const double z = QuantileSum(type, level, coverage, ps - pt);
    const double v = ps * (1.0 - ps) + pt * (1.0 - pt);
    const double n = std::ceil(v * std::pow(z / d, 2.0));
    ShowSampleSize(fields, n);
    std::string status = "Enter more data. ";
    if (FewExpected(n, ps, pt)) status += kWarning;
    fields.SetText(kStatus, status);
}

}  // namespace kelvor
