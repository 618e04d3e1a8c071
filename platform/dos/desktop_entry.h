#pragma once
// The text rules of the desktop's menu files: values of desktop entries, the quoting of their
// Exec lines, and XML text of the menu files.
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// A string value: backslash, line ends and tab written as escapes.
std::string EntryValue(std::string_view utf8);
// Reads an EntryValue back.
std::string UnescapeEntryValue(std::string_view value);
// An Exec value: every argument in double quotes with ", `, $ and \ escaped inside, % doubled,
// then written as a string value.
std::string ExecValue(const std::vector<std::string> &arguments);
std::string XmlText(std::string_view utf8);

}  // namespace dos
