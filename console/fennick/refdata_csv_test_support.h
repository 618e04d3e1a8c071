// Reads the committed reference tables (comma separated, a header line, no quoting).
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fennick::testing {

using CsvRow = std::map<std::string, std::string>;

inline std::vector<CsvRow> readcsv(const std::string &file) {
  std::ifstream in(std::string(FENNICK_REFDATA_DIR) + "/" + file);
  std::vector<CsvRow> rows;
  std::string line;
  std::vector<std::string> header;
  auto split = [](const std::string &text) {
    std::vector<std::string> cells;
    std::stringstream ss(text);
    std::string cell;
    while (std::getline(ss, cell, ',')) cells.push_back(cell);
    if (!text.empty() && text.back() == ',') cells.emplace_back();
    return cells;
  };
  if (std::getline(in, line)) header = split(line);
  while (std::getline(in, line)) {
    const auto cells = split(line);
    CsvRow row;
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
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
