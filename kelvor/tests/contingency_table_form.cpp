// The r x c contingency table: up to 6 x 6 counts tested for independence by Pearson's
// chi-square or the likelihood ratio, with the p-value, the power of the test at the observed
// statistic taken as the non-centrality, the effect size w and the total, and warnings about
// small expected counts in the status line.
#include "kelvor/fields/inputs.h"
#include "kelvor/tests/chi_square_calls.h"
#include "kelvor/tests/count_rules.h"
#include "kelvor/tests/test_forms.h"
#include "kelvor/tests/test_outcome.h"
#include "kelvor/tests/test_rules.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>

namespace kelvor::forms {
namespace {

constexpr int kMaxSide = 6;

// The cells, row by row.
constexpr int kCells[kMaxSide][kMaxSide] = {
    {136, 137, 138, 139, 140, 143},
    {144, 145, 108, 109, 110, 111},
    {112, 114, 115, 116, 117, 118},
    {119, 120, 146, 150, 132, 135},
    {101, 102, 103, 104, 105, 106},
    {107, 113, 121, 122, 123, 130},
};

enum Id {
    kRows = 153,
    kColumns = 155,
    kAlpha = 124,
    kLikelihoodRatio = 125,
    kPValue = 129,
    kPower = 131,
    kStatus = 133,
    kTotal = 142,
    kStatistic = 147,
    kEffectSize = 151,
    kGo = 149,
    kHelp = 141,
};

constexpr unsigned long kHelpContext = 1002;

constexpr const char *kStartStatus = "Enter rows, columns, alpha and cell frequencies";

// An expected count below this is small; a cell with one above kLargeExpected is large, and
// fewer than kLargeShare of the cells large is worth a warning.
constexpr double kSmallExpected = 1.0;
constexpr double kLargeExpected = 5.0;
constexpr double kLargeShare = 0.8;

// rows and columns from 2 to 6 (the rule texts say 2 < r, yet 2 is taken); an unreadable field
// keeps a starting value its rule refuses, alpha's too, so each shows its rule.
constexpr Range kSide = Range::Closed(2.0, kMaxSide).AndWhole();
constexpr NumberInput kInputs[] = {
    Ruled(kRows, 0.0, {kSide, "2<r<=6"}),
    Ruled(kColumns, 0.0, {kSide, "2<c<=6"}),
    Ruled(kAlpha, 0.0, kAlphaRule),
};
constexpr const NumberInput &kRowsInput = kInputs[0];
constexpr const NumberInput &kColumnsInput = kInputs[1];
constexpr const NumberInput &kAlphaInput = kInputs[2];

// The bound first, so that a negative count shows the count rule.
constexpr Rule kCellBound{kWithinCellBound, "o<=1e9"};
constexpr Rule kCellRule{kCount, "o>0,int"};

constexpr NumberResult kTotalResult{kTotal, 5, 0};
constexpr NumberResult kPValueResult{kPValue, 5, 4};
constexpr NumberResult kPowerResult{kPower, 5, 4};
constexpr NumberResult kStatisticResult{kStatistic, 6, 2};
constexpr NumberResult kEffectSizeResult{kEffectSize, 6, 2};
constexpr int kResults[] = {kPValue, kPower, kTotal, kStatistic, kEffectSize};

constexpr ControlObject kControls[] = {
    // clang-format off
    {ObjectKind::Edit, 136}, {ObjectKind::Edit, 137}, {ObjectKind::Edit, 138},
    {ObjectKind::Edit, 139}, {ObjectKind::Edit, 140}, {ObjectKind::Edit, 143},
    {ObjectKind::Edit, 144}, {ObjectKind::Edit, 145}, {ObjectKind::Edit, 108},
    {ObjectKind::Edit, 109}, {ObjectKind::Edit, 110}, {ObjectKind::Edit, 111},
    {ObjectKind::Edit, 112}, {ObjectKind::Edit, 114}, {ObjectKind::Edit, 115},
    {ObjectKind::Edit, 116}, {ObjectKind::Edit, 117}, {ObjectKind::Edit, 118},
    {ObjectKind::Edit, 119}, {ObjectKind::Edit, 120}, {ObjectKind::Edit, 146},
    {ObjectKind::Edit, 150}, {ObjectKind::Edit, 132}, {ObjectKind::Edit, 135},
    {ObjectKind::Edit, 101}, {ObjectKind::Edit, 102}, {ObjectKind::Edit, 103},
    {ObjectKind::Edit, 104}, {ObjectKind::Edit, 105}, {ObjectKind::Edit, 106},
    {ObjectKind::Edit, 107}, {ObjectKind::Edit, 113}, {ObjectKind::Edit, 121},
    {ObjectKind::Edit, 122}, {ObjectKind::Edit, 123}, {ObjectKind::Edit, 130},
    // clang-format on
    {ObjectKind::Edit, kRows},
    {ObjectKind::Edit, kColumns},
    {ObjectKind::Edit, kAlpha},
    {ObjectKind::CheckBox, kLikelihoodRatio},
    {ObjectKind::Edit, kPValue},
    {ObjectKind::Edit, kPower},
    {ObjectKind::Edit, kStatus},
    {ObjectKind::Edit, kTotal},
    {ObjectKind::Edit, kStatistic},
    {ObjectKind::Edit, kEffectSize},
};

void SetUp(Fields &fields) {
    for (const auto &row : kCells)
        for (int id : row) fields.SetText(id, "");
    fields.SetText(kRows, "3");
    fields.SetText(kColumns, "3");
    fields.SetText(kAlpha, "0.05");
    for (int id : kResults) fields.SetText(id, "");
    fields.SetText(kStatus, kStartStatus);
}

// The number of `input` read and checked; nothing when it is refused.
std::optional<double> Read(Fields &fields, const NumberInput &input) {
    double value = 0.0;
    if (ReadInputs(fields, std::span(&input, 1), std::span(&value, 1)) != 0) return std::nullopt;
    return value;
}

struct Table {
    int rows = 0, columns = 0;
    double count[kMaxSide][kMaxSide] = {};
    double rowSum[kMaxSide] = {};
    double columnSum[kMaxSide] = {};
    double total = 0.0;
};

struct Statistics {
    double pearson = 0.0;
    double likelihoodRatio = 0.0;
    bool someSmall = false;  // an expected count below kSmallExpected
    int large = 0;           // cells with an expected count above kLargeExpected
};

// An expected count of 0 (a row or column without counts, whose cells all hold 0) is taken as
// 1/(2N) so that Pearson's terms are defined; every other expected count stays as it is.
Statistics StatisticsOf(const Table &t) {
    Statistics s;
    for (int i = 0; i < t.rows; ++i) {
        for (int j = 0; j < t.columns; ++j) {
            double expected = t.rowSum[i] * t.columnSum[j] / t.total;
            if (expected < kSmallExpected) s.someSmall = true;
            if (expected == 0.0) expected = 1.0 / (2.0 * t.total);
            if (expected > kLargeExpected) ++s.large;
            const double observed = t.count[i][j];
            s.pearson += (observed - expected) * (observed - expected) / expected;
            if (observed > 0.0) s.likelihoodRatio += observed * std::log(observed / expected);
        }
    }
    s.likelihoodRatio *= 2.0;
    return s;
}

// The power of the test at level alpha against the observed statistic as non-centrality.
std::optional<double> PowerAt(double statistic, double df, double alpha) {
    const std::optional<double> critical = ChiSquareQuantile(1.0 - alpha, df);
    if (!critical) return std::nullopt;
    const std::optional<double> below = NoncentralChiSquareBelow(*critical, df, statistic);
    if (!below) return std::nullopt;
    return 1.0 - *below;
}

void Press(Fields &fields) {
    for (int id : kResults) fields.SetText(id, "");
    std::string status;
    int errors = 0;

    const std::optional<double> rows = Read(fields, kRowsInput);
    if (!rows) {
        status += "Set rows correctly. ";
        ++errors;
    }
    const std::optional<double> columns = Read(fields, kColumnsInput);
    if (!columns) {
        status += "Set cols correctly. ";
        ++errors;
    }
    const std::optional<double> alpha = Read(fields, kAlphaInput);
    if (!alpha) {
        status += "0<alpha<1. ";
        ++errors;
    }

    Table t;
    const bool readCells = errors == 0;
    if (readCells) {
        t.rows = static_cast<int>(*rows);
        t.columns = static_cast<int>(*columns);
        bool cellFailed = false;
        for (int i = 0; i < t.rows; ++i) {
            for (int j = 0; j < t.columns; ++j) {
                const std::optional<double> count = Read(fields, Ruled(kCells[i][j], 0.0, kCellBound, kCellRule));
                if (count)
                    t.count[i][j] = *count;
                else
                    cellFailed = true;
            }
        }
        if (cellFailed) {
            status += "Error in one of the frequencies. ";
            ++errors;
        }
    }
    const bool likelihoodRatio = fields.IsChecked(kLikelihoodRatio);
    if (readCells) {
        for (int i = 0; i < t.rows; ++i)
            for (int j = 0; j < t.columns; ++j) t.total += t.count[i][j];
        if (t.total < 1.0) {
            status += "N must be greater than zero. ";
            ++errors;
        }
    }
    if (errors != 0) {
        fields.SetText(kStatus, status);
        return;
    }

    for (int i = 0; i < t.rows; ++i) {
        for (int j = 0; j < t.columns; ++j) {
            t.rowSum[i] += t.count[i][j];
            t.columnSum[j] += t.count[i][j];
        }
    }
    const Statistics s = StatisticsOf(t);
    if (s.someSmall) status += "Not all cells > 1. ";
    if (s.large / (*rows * *columns) < kLargeShare)
        status += "Not more than 80% of cells have expected value greater than 5. ";

    const double df = (t.rows - 1) * (t.columns - 1);
    const double statistic = likelihoodRatio ? s.likelihoodRatio : s.pearson;
    const std::optional<double> below = ChiSquareBelow(statistic, df);
    ShowResult(fields, kTotalResult, t.total);
    ShowNumber(fields, kPValueResult, below ? std::optional(1.0 - *below) : std::nullopt);
    ShowNumber(fields, kPowerResult, PowerAt(statistic, df, *alpha));
    ShowResult(fields, kStatisticResult, statistic);
    ShowResult(fields, kEffectSizeResult, std::sqrt(statistic / t.total));
    status += "Enter more data. ";
    fields.SetText(kStatus, status);
}

}  // namespace

const TestForm kContingencyTable = {
    .templateId = 4700,
    .commands = {.compute = kGo, .help = kHelp, .helpContext = kHelpContext, .computeNamedFirst = true},
    .controls = kControls,
    .inputs = kInputs,
    .setUp = SetUp,
    .press = Press,
};

}  // namespace kelvor::forms
