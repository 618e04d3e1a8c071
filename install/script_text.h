#pragma once
// The text rules of the script: line syntax, field splitting, macros, the directory normal form,
// numbers of the component lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace install {

constexpr std::size_t kScriptLineChars = 255;

struct ScriptLine {
    enum Kind { Ignored, Header, Key } kind = Ignored;
    std::string text;   // the header line, comment and trailing blanks removed
    std::string key;    // upper case
    std::string value;  // unchanged, leading blanks kept
};

// One line as the reader sees it (at most kScriptLineChars characters of it).
ScriptLine ParseScriptLine(std::string_view raw);

// The next field of `rest`: the text before its first ',' (rest becomes what follows); with no
// ',' left, an empty field and `rest` unchanged.
std::string NextField(std::string &rest);

// The first "+D" by the target directory ("\" for the root form), then the first "+W" by `winDir`.
void ExpandMacros(std::string &text, const std::string &targetDir, const std::string &winDir);

// "C:\APP" -> "\APP\"; "" and "C:" -> the root form "\\".
void NormalizeDir(std::string &text);
bool IsRootForm(const std::string &dir);

std::string UpperStr(std::string_view text);

// Whole text as a 32-bit integer: decimal, or hexadecimal after "$", with an optional sign.
std::optional<std::int32_t> ConvertInteger(std::string_view text);

// The size text at the front of a component value and the rest after it.
struct LeadingNumber {
    std::int32_t size = 0;
    std::string rest;
};
LeadingNumber ParseLeadingNumber(std::string_view value);

// The component's name from the rest of its value: commas as blanks, outer blanks removed.
std::string ComponentName(std::string rest);

}  // namespace install
