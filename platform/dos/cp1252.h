#pragma once
// The Windows code page 1252 of the script's texts, to and from UTF-8.
#include <string>
#include <string_view>

namespace dos {

std::string Cp1252ToUtf8(std::string_view text);
// Characters the code page lacks become '?'; bytes that are no UTF-8 are taken as code page text.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace dos
