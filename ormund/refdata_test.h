// Test support: the reference tables under tools/refdata/data and a closeness check.
#ifndef ORMUND_REFDATA_TEST_H
#define ORMUND_REFDATA_TEST_H

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "internal.h"

namespace ormund::testing {

// One table row, its numbers keyed by the column names that loadRef takes from the header line.
struct RefRow {
    std::map<std::string, double> value;
    // at() throws std::out_of_range for an unknown column, so a misspelt name cannot pass as 0.
    double operator[](const std::string &name) const { return value.at(name); }
    std::string describe() const {
        std::ostringstream s;
        // Pairs come out in the map's name order, not the file's column order.
        for (const auto &[k, v] : value) s << k << "=" << v << " ";
        return s.str();
    }
};

// A file that is empty or cannot be opened gives no rows.
inline std::vector<RefRow> loadRef(const std::string &file) {
    std::ifstream in(std::string(ORMUND_REFDATA_DIR) + "/" + file);
    std::vector<RefRow> rows;
    std::string line;
    auto next = [&in](std::string &l) {
        if (!std::getline(in, l)) return false;
        // With CRLF endings the last column's name would otherwise keep the '\r' and lookups by
        // name would miss it.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return true;
    };
    if (!next(line)) return rows;
    std::vector<std::string> names;
    // The stringstream holds its own copy of the header, so line can be reused for each name.
    for (std::stringstream header(line); std::getline(header, line, ',');) names.push_back(line);
    while (next(line)) {
        std::stringstream fields(line);
        RefRow row;
        std::string field;
        for (const std::string &name : names) {
            std::getline(fields, field, ',');
            row.value[name] = std::strtod(field.c_str(), nullptr);
        }
        rows.push_back(row);
    }
    return rows;
}

// Runs a numeric function with a clean error state and says whether it recorded a failure.
template <typename F> double callClean(F f, bool *failed) {
    // Cleared first, so a failure left by an earlier call is not counted against f.
    errorState().errflag = 0.0;
    errorState().errmsg[0] = '\0';
    const double y = f();
    *failed = errorState().errflag == 1.0;
    return y;
}

// |actual − expected| within abs + rel·|expected|.
inline ::testing::AssertionResult near(double actual, double expected, double abs, double rel) {
    const double err = std::fabs(actual - expected);
    // With expected 200, abs 1e-6 and rel 1e-8 the limit is 3e-6; a NaN actual fails the
    // comparison.
    if (err <= abs + rel * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual << " expected " << expected << " (error " << err
                                         << ")";
}

}  // namespace ormund::testing

#endif
