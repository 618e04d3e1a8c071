// Reads the committed reference tables (comma separated, a header line).
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testsupport/reference_table.h"

namespace fennick::testing {

// A row's texts by column name; a column the table lacks fails the test.
class CsvRow {
public:
    explicit CsvRow(testsupport::ReferenceRow row) : row_(std::move(row)) {}
    const std::string &at(const std::string &column) const { return row_.Text(column); }

private:
    testsupport::ReferenceRow row_;
};

inline std::vector<CsvRow> readcsv(const std::string &file) {
    std::vector<CsvRow> rows;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable(file)) rows.emplace_back(row);
    return rows;
}

inline std::vector<float> floats(const std::string &blankSeparated) {
    std::vector<float> values;
    std::stringstream ss(blankSeparated);
    float v;
    while (ss >> v) values.push_back(v);
    return values;
}

}  // namespace fennick::testing
