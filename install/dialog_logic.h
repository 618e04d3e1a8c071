#pragma once
// The number texts and positions of the installer's dialogs, free of any window.
#include <cstdint>
#include <string>

namespace install {

// "1234567" -> "1,234,567"; texts under four characters and non-digit groups stay.
std::string InsertThousands(std::string text);

// Bytes as kilobytes rounded to the nearest (halves up), with thousands separated.
std::string KilobytesText(std::int64_t bytes);
// As KilobytesText, but a component's "0" is shown as "1".
std::string ComponentKilobytesText(std::int64_t bytes);

// The progress value in per mille, 0 without a total, kept within 0 to 1000.
int ProgressPerMille(std::int64_t bytesCopied, std::int64_t totalBytes);

// One axis of centring a window over its parent, kept on the screen.
int CenterCoord(int windowSize, int screenSize, int parentSize, int parentOrigin);

}  // namespace install
