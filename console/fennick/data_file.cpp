/*
 * Opens the data file and parses it in one forward pass: name token, count, then values filtered
 * by the bounds.
 */
#include "data_file.h"

#include <sys/stat.h>

namespace fennick {

std::FILE *opendatafile(const std::string &name) {
    std::FILE *file = std::fopen(name.c_str(), "r");
    struct stat st;
    if (file && fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

DataFile readvalues(std::FILE *file, float lower, float upper) {
    DataFile data;
    char name[kMaxName + 1] = "";
    // The second scan drops what is left of a long name, which would otherwise be read as the
    // count.
    if (std::fscanf(file, "%79s", name) == 1) (void)std::fscanf(file, "%*[^ \t\n\v\f\r]");
    data.name = name;
    int count = 0;
    if (std::fscanf(file, "%d", &count) != 1) count = 0;
    if (count >= kMaxValues) {
        data.capped = true;
        count = kMaxValues;
    }
    for (int i = 0; i < count; ++i) {
        float value;
        if (std::fscanf(file, "%f", &value) != 1) break;
        // A value outside the bounds still uses up one of the count: for "5 1 2 3 4 5" with bounds
        // 2 and 4 only 3 is kept.
        if (lower < value && value < upper) data.kept.push_back(value);
    }
    return data;
}

}  // namespace fennick
