#pragma once
// Test support: the reference tables under tools/refdata/data, named tolerances and a closeness check.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "internal.h"
#include "testsupport/reference_table.h"

namespace ormund::testing {

// Agreement to ten decimals: what the double-precision series and fractions reach.
constexpr double kTenDecimals = 1e-10;
// Set by the 3e-7 stop of the gamma series and fraction.
constexpr double kGammaTolerance = 2e-7;

// A row of a reference table; its numbers by column name.
struct RefRow {
    testsupport::ReferenceRow row;
    double operator[](const std::string &name) const { return row.Number(name); }
    const std::string &text(const std::string &name) const { return row.Text(name); }
    std::string describe() const {
        return std::filesystem::path(row.File()).filename().string() + ": " + row.Describe();
    }
};

inline std::vector<RefRow> loadRef(const std::string &file) {
    std::vector<RefRow> rows;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable(file)) rows.push_back({row});
    return rows;
}

// Runs a numeric function with a clean error state and says whether it recorded a failure.
template <typename F>
double callClean(F f, bool *failed) {
    errorState().errflag = 0.0;
    errorState().errmsg[0] = '\0';
    const double y = f();
    *failed = errorState().errflag == 1.0;
    return y;
}

// |actual − expected| within abs + rel·|expected|.
inline ::testing::AssertionResult near(double actual, double expected, double abs, double rel) {
    const double err = std::fabs(actual - expected);
    if (err <= abs + rel * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual << " expected " << expected << " (error " << err << ")";
}

}  // namespace ormund::testing
