/*
 * Holds the arithmetic behind the dialogs, free of widgets and state: size texts, the progress
 * value and window placement. Each function depends on its arguments alone.
 */
#include "install/dialog_logic.h"

#include <algorithm>
#include <cmath>

namespace install {
namespace {

constexpr int kPerMille = 1000;
constexpr double kKilobyte = 1024.0;

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Cuts groups of three off the end while there are digits on both sides of the cut: "1234567"
// becomes "1,234,567", and "-123456" stops at the sign as "-123,456".
std::string InsertThousands(std::string text) {
    if (text.size() < 4) return text;
    std::string tail;
    while (text.size() > 3) {
        const std::size_t at = text.size() - 3;
        if (!Digit(text[at]) || !Digit(text[at - 1])) break;
        tail = "," + text.substr(at) + tail;
        text.resize(at);
    }
    return text + tail;
}

std::string KilobytesText(std::int64_t bytes) {
    return InsertThousands(
        std::to_string(static_cast<long long>(std::llround(static_cast<double>(bytes) / kKilobyte))));
}

std::string ComponentKilobytesText(std::int64_t bytes) {
    const std::string text = KilobytesText(bytes);
    // Sizes below 512 bytes round to "0" and are shown as "1".
    return text == "0" ? "1" : text;
}

int ProgressPerMille(std::int64_t bytesCopied, std::int64_t totalBytes) {
    if (totalBytes <= 0) return 0;
    const double value = std::round(static_cast<double>(bytesCopied) * kPerMille / static_cast<double>(totalBytes));
    // More bytes than the script declared still give 1000.
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(kPerMille)));
}

int CenterCoord(int windowSize, int screenSize, int parentSize, int parentOrigin) {
    if (windowSize > screenSize) return 0;
    int pos = windowSize <= parentSize ? parentOrigin + (parentSize - windowSize) / 2
                                       : parentOrigin - (windowSize - parentSize) / 2;
    // For a 300 wide window over a 200 wide parent at 900 on a 1024 screen, 850 would overrun, so
    // the result is 724.
    if (pos < 0 || pos > screenSize) pos = 0;
    if (pos + windowSize > screenSize) pos = screenSize - windowSize;
    return pos;
}

}  // namespace install
