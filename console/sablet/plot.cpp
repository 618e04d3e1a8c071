/*
 * Turns a curve into printed text: it finds the finite range of each axis, marks the points on a
 * character grid, then writes the rows from the top down. Both ranges must be known before the
 * first mark, as the scales derive from them. A non-finite coordinate neither stretches its axis
 * nor gets a mark.
 */
#include "console/sablet/plot.h"

#include <cmath>
#include <cstdio>

namespace sablet {

namespace {

constexpr int kColumns = 60;
constexpr int kRows = 21;

void append(std::string &out, const char *format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    out += buf;
}

// Smallest and largest of the values that are numbers; a NaN or infinity takes no part in the scale.
bool finiterange(int n, const fvec &v, float &lo, float &hi) {
    bool any = false;
    for (int i = 0; i < n; ++i) {
        float a = v[static_cast<size_t>(i)];
        if (!std::isfinite(a)) continue;
        if (!any || a < lo) lo = a;
        if (!any || a > hi) hi = a;
        any = true;
    }
    return any;
}

// 1 + trunc(offset * scale) kept inside 1..limit; false for a coordinate that is no number.
bool cell(float value, float base, float scale, int limit, int &index) {
    float offset = (value - base) * scale;
    if (!std::isfinite(value) || !std::isfinite(offset)) return false;
    float pos = 1.0f + std::trunc(offset);
    // The clamp is done on the float, because converting a float outside int's range is undefined.
    // With x from 0 to 23 the scale is 59/23, so x = 1 gives 2.57, truncated to 2, and lands in
    // column 3.
    index = pos < 1.0f ? 1 : pos > static_cast<float>(limit) ? limit : static_cast<int>(pos);
    return true;
}

}  // namespace

std::string plotcurve(int n, const fvec &x, const fvec &y) {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!finiterange(n, x, xmin, xmax) || xmin == xmax) return {};
    // grid[row][col], rows counted from the bottom, both from 1.
    char grid[kRows + 1][kColumns + 1];
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            grid[r][c] = (c == 1 || c == kColumns) ? 'l' : (r == 1 || r == kRows) ? '-' : ' ';

    if (!finiterange(n, y, ymin, ymax)) ymin = ymax = 0.0f;
    // A flat curve would divide by zero below; at 0.5 the range becomes 0.5 to 1.5 and the marks
    // fall in the bottom row.
    if (ymin == ymax) ymax = ymin + 1.0f;
    float sy = 20.0f / (ymax - ymin);
    float sx = 59.0f / (xmax - xmin);
    for (int i = 0; i < n; ++i) {
        int col, row;
        if (cell(x[static_cast<size_t>(i)], xmin, sx, kColumns, col) &&
            cell(y[static_cast<size_t>(i)], ymin, sy, kRows, row))
            grid[row][col] = 'x';
    }

    std::string out;
    for (int r = kRows; r >= 1; --r) {
        // The end rows print the exact extremes; the others invert the scale, so for y from 0 to 1
        // row 11 shows 10 / 20 = 0.5.
        float label = r == kRows ? ymax : r == 1 ? ymin : static_cast<float>(r - 1) / sy + ymin;
        append(out, " %10.3f ", label);
        for (int c = 1; c <= kColumns; ++c) out += grid[r][c];
        out += '\n';
    }
    char axis[128];
    std::snprintf(axis,
                  sizeof axis,
                  "%8s %10.3f %17s%10.3f%17s %10.3f\n",
                  "",
                  static_cast<double>(xmin),
                  "",
                  static_cast<double>((xmin + xmax) / 2.0f),
                  "",
                  static_cast<double>(xmax));
    out += axis;
    return out;
}

}  // namespace sablet
