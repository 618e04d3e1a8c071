// Reads the committed reference tables (CSV with a header line, numbers only).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "testsupport/reference_table.h"

namespace sablet::testing {

// A row's numbers by column name; a column the table lacks fails the test.
class Row {
public:
    explicit Row(testsupport::ReferenceRow row) : row_(std::move(row)) {}
    double at(const std::string &column) const { return row_.Number(column); }

private:
    testsupport::ReferenceRow row_;
};

inline std::vector<Row> readcsv(const std::string &name) {
    std::vector<Row> rows;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable(name)) rows.emplace_back(row);
    return rows;
}

}  // namespace sablet::testing
