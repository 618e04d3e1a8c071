// The data file: a name token without white space, a count, then that many values.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace fennick {

// At most this many values are read, however many the count announces.
inline constexpr int kMaxValues = 300;
// Longest name token kept (and longest typed file name).
inline constexpr int kMaxName = 79;

struct DataFile {
    std::string name;         // the name token, cut to kMaxName characters
    bool capped = false;      // the count was kMaxValues or more
    std::vector<float> kept;  // values with lower < value < upper, in file order
};

// Opens the data file for reading as text, or gives nullptr. A directory opens on this system but
// holds no text to read, so it counts as a file that can't be opened.
std::FILE *opendatafile(const std::string &name);

// Reads an open file. A file that ends, or holds a text that is no number, before its count is
// reached gives the values before that point.
DataFile readvalues(std::FILE *file, float lower, float upper);

}  // namespace fennick
