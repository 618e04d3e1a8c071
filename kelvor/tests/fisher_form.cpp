// Fisher's exact test of a 2x2 table: its margins and proportions, the proportion of the first
// column within each row, the odds ratio and its log, and the three exact p-values.
#include "kelvor/fields/inputs.h"
#include "kelvor/tests/count_rules.h"
#include "kelvor/tests/fisher_exact.h"
#include "kelvor/tests/test_forms.h"

#include <cmath>

namespace kelvor::forms {
namespace {

enum Id {
    kN11 = 101,
    kN12 = 102,
    kN21 = 103,
    kN22 = 104,
    kRow1 = 105,
    kRow2 = 106,
    kColumn1 = 107,
    kColumn2 = 108,
    kTotal = 109,
    kLeft = 110,
    kRight = 111,
    kTwo = 112,
    kP11 = 113,
    kP12 = 114,
    kP21 = 115,
    kP22 = 116,
    kPRow1 = 117,
    kPRow2 = 118,
    kPColumn1 = 119,
    kPColumn2 = 120,
    kGo = 121,
    kHelp = 123,
    kShareOfRow1 = 124,
    kShareOfRow2 = 125,
    kOddsRatio = 126,
    kLogOdds = 127,
};

constexpr unsigned long kHelpContext = 1009;

// What the odds ratio is set to where it has no value, and what its fields show then.
constexpr double kNoOdds = -1.0;
constexpr const char *kUndefined = "-----";

// The bound first, so that a negative count shows "Error" rather than the bound.
constexpr Rule kCellBound{kWithinCellBound, "n<=1e9"};
constexpr Rule kCellRule{kCount, "Error"};

enum Value { v11, v12, v21, v22, kValues };

const NumberInput kInputs[] = {
    Ruled(kN11, 0.0, kCellBound, kCellRule),
    Ruled(kN12, 0.0, kCellBound, kCellRule),
    Ruled(kN21, 0.0, kCellBound, kCellRule),
    Ruled(kN22, 0.0, kCellBound, kCellRule),
};

constexpr NumberResult kPValues[] = {{kLeft, 5, 4}, {kRight, 5, 4}, {kTwo, 5, 4}};

constexpr ControlObject kControls[] = {
    {ObjectKind::Edit, kN11},         {ObjectKind::Edit, kN12},       {ObjectKind::Edit, kN21},
    {ObjectKind::Edit, kN22},         {ObjectKind::Edit, kLeft},      {ObjectKind::Edit, kRight},
    {ObjectKind::Edit, kTwo},         {ObjectKind::Edit, kRow1},      {ObjectKind::Edit, kRow2},
    {ObjectKind::Edit, kP11},         {ObjectKind::Edit, kP12},       {ObjectKind::Edit, kPRow1},
    {ObjectKind::Edit, kP21},         {ObjectKind::Edit, kP22},       {ObjectKind::Edit, kPRow2},
    {ObjectKind::Edit, kPColumn1},    {ObjectKind::Edit, kPColumn2},  {ObjectKind::Edit, kColumn1},
    {ObjectKind::Edit, kColumn2},     {ObjectKind::Edit, kTotal},     {ObjectKind::Edit, kShareOfRow1},
    {ObjectKind::Edit, kShareOfRow2}, {ObjectKind::Edit, kOddsRatio}, {ObjectKind::Edit, kLogOdds},
};

// The fields keep the template's empty texts.
void SetUp(Fields &) {}

// a / b, or 0 where b is 0.
double ShareOf(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

void ShowCounts(Fields &fields, int id, double x) { ShowResult(fields, {id, 5, 0}, x); }
void ShowShare(Fields &fields, int id, double x) { ShowResult(fields, {id, 5, 4}, x); }

// A refused count leaves every field but the p-values as it was.
void Press(Fields &fields) {
    double n[kValues] = {};
    if (ReadInputs(fields, kInputs, n) != 0) {
        WriteEach(fields, kPValues, "Error");
        return;
    }
    const double r1 = n[v11] + n[v12], r2 = n[v21] + n[v22];
    const double c1 = n[v11] + n[v21], c2 = n[v12] + n[v22];
    const double total = r1 + r2;
    const double p11 = ShareOf(n[v11], total), p12 = ShareOf(n[v12], total);
    const double p21 = ShareOf(n[v21], total), p22 = ShareOf(n[v22], total);
    const double odds = n[v12] == 0.0 || n[v21] == 0.0 ? kNoOdds : n[v11] * n[v22] / (n[v12] * n[v21]);

    double left = 1.0, right = 1.0, two = 1.0;
    fisherexact(n[v11], n[v12], n[v21], n[v22], left, right, two);

    ShowCounts(fields, kRow1, r1);
    ShowCounts(fields, kRow2, r2);
    ShowCounts(fields, kColumn1, c1);
    ShowCounts(fields, kColumn2, c2);
    ShowCounts(fields, kTotal, total);
    ShowShare(fields, kP11, p11);
    ShowShare(fields, kP12, p12);
    ShowShare(fields, kP21, p21);
    ShowShare(fields, kP22, p22);
    ShowShare(fields, kPRow1, p11 + p12);
    ShowShare(fields, kPRow2, p21 + p22);
    ShowShare(fields, kPColumn1, p11 + p21);
    ShowShare(fields, kPColumn2, p12 + p22);
    ShowResult(fields, kPValues[0], left);
    ShowResult(fields, kPValues[1], right);
    ShowResult(fields, kPValues[2], two);
    ShowShare(fields, kShareOfRow1, ShareOf(n[v11], r1));
    ShowShare(fields, kShareOfRow2, ShareOf(n[v21], r2));
    if (odds == kNoOdds)
        fields.SetText(kOddsRatio, kUndefined);
    else
        ShowResult(fields, {kOddsRatio, 8, 4}, odds);
    if (odds <= 0.0)
        fields.SetText(kLogOdds, kUndefined);
    else
        ShowResult(fields, {kLogOdds, 8, 4}, std::log(odds));
}

}  // namespace

const TestForm kFisherExact = {
    .templateId = 3100,
    .commands = {kGo, kHelp, kHelpContext},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = Press,
};

}  // namespace kelvor::forms
