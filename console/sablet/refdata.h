// Reads the committed reference tables (CSV with a header line, numbers only).
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sablet::testing {

using Row = std::map<std::string, double>;

// The header's names become the keys of the rows. A file that can't be opened yields no rows, just
// like one with a header alone.
inline std::vector<Row> readcsv(const std::string &name)
{
    std::ifstream in(std::string(REFDATA_DIR) + "/" + name);
    std::vector<Row> rows;
    std::string line;
    std::vector<std::string> header;
    auto split = [](const std::string &s) {
        std::vector<std::string> parts;
        std::stringstream ss(s);
        std::string item;
        while (std::getline(ss, item, ',')) {
            // Drops the first and last character of a quoted field, so that "n11" becomes the key
            // n11.
            if (item.size() >= 2 && item.front() == '"')
                item = item.substr(1, item.size() - 2);
            parts.push_back(item);
        }
        return parts;
    };
    if (std::getline(in, line))
        header = split(line);
    while (std::getline(in, line)) {
        auto parts = split(line);
        Row r;
        // A short line leaves its last columns out of the map; a field that doesn't start with a
        // number makes stod throw.
        for (size_t i = 0; i < header.size() && i < parts.size(); ++i)
            r[header[i]] = std::stod(parts[i]);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace sablet::testing
