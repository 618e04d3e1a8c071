#include "console/sablet/plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

using namespace sablet;

namespace {

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line)) out.push_back(line);
    return out;
}

// The frame of 60 columns by 21 rows behind the 12-character label; marks only inside it.
void expectFrame(const std::vector<std::string> &rows) {
    ASSERT_EQ(rows.size(), 22u);
    for (int r = 0; r < 21; ++r) {
        ASSERT_EQ(rows[size_t(r)].size(), 72u) << r;
        std::string body = rows[size_t(r)].substr(12);
        for (size_t c = 0; c < body.size(); ++c) {
            char ch = body[c];
            if (ch == 'x') continue;
            // Corners count as side characters, since the column is tested first, the same
            // precedence plotcurve uses.
            char frame = (c == 0 || c == 59) ? 'l' : (r == 0 || r == 20) ? '-' : ' ';
            EXPECT_EQ(ch, frame) << "row " << r << " column " << c;
        }
    }
}

TEST(Plot, PointsLandWhereTheScaleSays) {
    fvec x(26, 0.0f), y(26, 0.0f);
    for (int i = 0; i < 24; ++i) {
        x[size_t(i)] = float(i);
        y[size_t(i)] = float(i) / 23.0f;
    }
    auto rows = lines(plotcurve(24, x, y));
    expectFrame(rows);
    EXPECT_EQ(rows[0].substr(0, 12), "      1.000 ");
    EXPECT_EQ(rows[20].substr(0, 12), "      0.000 ");
    EXPECT_EQ(rows[10].substr(0, 12), "      0.500 ");
    EXPECT_EQ(rows[21], "              0.000                      11.500                      23.000");
    EXPECT_EQ(rows[20][12], 'x');      // the first point, bottom left
    EXPECT_EQ(rows[0][12 + 59], 'x');  // the last, top right
    int marks = 0;
    for (const auto &r : rows)
        for (char ch : r) marks += ch == 'x';
    // Neighbouring points lie 59/23, about 2.57, columns apart, so no two share a cell and each
    // keeps its own mark.
    EXPECT_EQ(marks, 24);
}

TEST(Plot, NumbersThatAreNotFiniteMarkNothing) {
    const float nan = std::nanf("");
    fvec x = {0, 1, nan, 3, 4, INFINITY, 0, 0};
    fvec y = {0.1f, nan, 0.5f, 0.7f, 0.9f, 0.3f, 0, 0};
    auto rows = lines(plotcurve(6, x, y));
    expectFrame(rows);
    int marks = 0;
    for (const auto &r : rows)
        for (char ch : r.substr(0, std::min<size_t>(r.size(), 72))) marks += ch == 'x';
    // Only x = 0, 3 and 4 have both coordinates finite; x = 1 still counts towards the x range
    // although its y is NaN.
    EXPECT_EQ(marks, 3);
    EXPECT_EQ(rows[21], "              0.000                       2.000                       4.000");
}

TEST(Plot, EqualXValuesPlotNothingAndEqualYValuesGetAUnitScale) {
    fvec same = {2, 2, 2, 0};
    fvec y = {0.1f, 0.2f, 0.3f, 0};
    // The fourth value lies beyond n = 3; if it were read, the x range would be 0 to 2 and a plot
    // would come out.
    EXPECT_EQ(plotcurve(3, same, y), "");
    fvec x = {0, 1, 2, 0};
    fvec flat = {0.5f, 0.5f, 0.5f, 0};
    auto rows = lines(plotcurve(3, x, flat));
    expectFrame(rows);
    EXPECT_EQ(rows[0].substr(0, 12), "      1.500 ");
    EXPECT_EQ(rows[20].substr(12, 60).find('x'), 0u);
}

}  // namespace
