#include "kelvor/power/rank_sum_power.h"

#include "kelvor/fields/inputs.h"
#include "kelvor/power/rank_sum_draws.h"
#include "ormund.h"
#include "platform/system/crt_random.h"
#include "stats/probability_profile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kelvor::rank_sum_power {
namespace {

using namespace two_by_k;

// Interim values after every this many tables of a column.
constexpr std::uint32_t kProgressEvery = 100;
// The normal quantile of the 95% limits of the power.
constexpr double kLimitZ = 1.96;
constexpr std::size_t kProgressTextSize = 128;

constexpr const char *kReady = "Ready to evaluate the next table";

const NumberInput kCategoriesInput = Ruled(kCategories, 0.0, kCategoriesRule);
const NumberInput kAlphaInput = Ruled(kAlpha, 0.05, {kUnitOpen, "0<a<1"});

// Sample sizes and tables: whole numbers from 1 (although the texts read "n>1" and "t>1"), and no
// more than the column's counts hold.
constexpr Rule kSizeRule{Range::AtLeast(1.0).AndWhole(), "n>1"};
constexpr Rule kSizeBound{Range::AtMost(kMaxSampleSize), "n<=32767"};
constexpr Rule kTablesRule{Range::AtLeast(1.0).AndWhole(), "t>1"};
constexpr Rule kTablesBound{Range::AtMost(kMaxTables), "t<=4e9"};

// The results of a column, as ShowDouble writes them.
constexpr int kResultWidth = 8;
constexpr int kResultPrecision = 4;

void ShowColumn(Fields &fields, const ColumnIds &column, double power, double lower, double upper) {
    fields.ShowDouble(column.power, kResultWidth, kResultPrecision, power);
    fields.ShowDouble(column.lower, kResultWidth, kResultPrecision, lower);
    fields.ShowDouble(column.upper, kResultWidth, kResultPrecision, upper);
}

// power and its 95% limits, cut to [0, 1], after `tables` tables.
void ShowEstimate(Fields &fields, const ColumnIds &column, double power, std::uint32_t tables) {
    const double se = kLimitZ * std::sqrt(power * (1.0 - power) / tables);
    ShowColumn(fields, column, power, std::max(0.0, power - se), std::min(1.0, power + se));
}

float CriticalValue(double alpha, Sides sides) {
    switch (sides) {
    case Sides::Left: return static_cast<float>(probnormi(alpha));
    case Sides::Right: return static_cast<float>(probnormi(1.0 - alpha));
    case Sides::Two: break;
    }
    return static_cast<float>(probnormi(1.0 - 0.5 * alpha));
}

// Reads column c and simulates it when its fields are usable; false when the run must stop.
bool RunColumn(Fields &fields, int c, const Rows &profiles, int m, float zc, Sides sides, SeedClock clock) {
    const ColumnIds column = ColumnOf(c);
    const NumberInput sizes[] = {Ruled(column.nref, 0.0, kSizeRule, kSizeBound),
                                 Ruled(column.nalt, 0.0, kSizeRule, kSizeBound)};
    double n[2] = {};
    int errors = ReadInputs(fields, sizes, n);
    // An empty N field alone counts 3: a column left empty ends with both N fields empty.
    if (errors > 2) {
        fields.SetText(column.nref, "");
        fields.SetText(column.nalt, "");
    }
    const NumberInput tablesInput = Ruled(column.tables, 0.0, kTablesRule, kTablesBound);
    double tables = 0.0;
    errors += ReadInputs(fields, std::span(&tablesInput, 1), std::span(&tables, 1));
    if (errors != 0) {
        for (int id : {column.power, column.lower, column.upper}) fields.SetText(id, "");
        return true;
    }
    return simpower(fields,
                    column,
                    profiles,
                    m,
                    static_cast<std::uint32_t>(tables),
                    static_cast<int>(n[0]),
                    static_cast<int>(n[1]),
                    zc,
                    sides,
                    clock);
}

}  // namespace

std::uint32_t CalendarSeconds() { return static_cast<std::uint32_t>(std::time(nullptr)); }

bool Rejects(double z, float zc, Sides sides) {
    switch (sides) {
    case Sides::Left: return z <= zc;
    case Sides::Right: return z >= zc;
    case Sides::Two: break;
    }
    return std::fabs(z) >= zc;
}

void showprogress(Fields &fields, const ColumnIds &column, std::uint32_t rejections, std::uint32_t t) {
    ShowEstimate(fields, column, static_cast<double>(rejections) / t, t);
    char text[kProgressTextSize];
    std::snprintf(text, sizeof text, "Evaluating table: %lu", static_cast<unsigned long>(t));
    fields.SetText(kStatus, text);
}

bool simpower(Fields &fields,
              const ColumnIds &column,
              const Rows &profiles,
              int m,
              std::uint32_t tables,
              int nref,
              int nalt,
              float zc,
              Sides sides,
              SeedClock clock) {
    platform::crt_srand(static_cast<std::uint16_t>(clock()));
    const std::size_t k = static_cast<std::size_t>(m) + 1;
    std::array<float, kMaxCategories> refcum = profiles.reference, altcum = profiles.alternative;
    cumprobs(std::span(refcum.data(), k));
    cumprobs(std::span(altcum.data(), k));
    Rows table;
    // Counted in whole numbers: a count in single precision stops growing at 2^24.
    std::uint32_t rejections = 0;
    for (std::uint32_t t = 1; t <= tables; ++t) {
        const std::optional<double> z =
            simtable(fields, table, std::span(refcum.data(), k), std::span(altcum.data(), k), nref, nalt);
        if (!z) return false;
        if (Rejects(*z, zc, sides)) ++rejections;
        if (t % kProgressEvery == 0) showprogress(fields, column, rejections, t);
    }
    // The estimate is held in single precision, its limits formed from that.
    const float power = static_cast<float>(static_cast<double>(rejections) / tables);
    ShowEstimate(fields, column, power, tables);
    fields.SetText(kStatus, kReady);
    return true;
}

void SetupRankSumPower(Fields &fields) { fields.SetItems(kSides, kSidesItems, 0); }

void RunRankSumPower(Fields &fields, SeedClock clock) {
    double k = 0.0, alpha = 0.0;
    const int kErrors = ReadInputs(fields, std::span(&kCategoriesInput, 1), std::span(&k, 1));
    int errors = ReadInputs(fields, std::span(&kAlphaInput, 1), std::span(&alpha, 1));
    const Sides sides = ReadSides(fields, kSides);
    if (kErrors != 0) return;  // the rows are read only under a good K
    const int categories = static_cast<int>(k);
    Rows profiles;
    errors += ReadRows(fields, categories, profiles);
    for (std::span<const float> profile : {profiles.Reference(categories), profiles.Alternative(categories)}) {
        if (stats::checkprofile<float>(profile) != 0) {
            ++errors;
            fields.SetText(kStatus, kProfileFault);
        }
    }
    if (errors != 0) return;
    const float zc = CriticalValue(alpha, sides);
    // Each column is read just before it runs, and runs to its end before the next is read.
    for (int c = 0; c < kColumns; ++c)
        if (!RunColumn(fields, c, profiles, categories - 1, zc, sides, clock)) return;
}

}  // namespace kelvor::rank_sum_power
