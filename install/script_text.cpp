/*
 * Turns raw script lines into typed pieces. ParseScriptLine classifies a line and splits it at
 * '='; a value can then go through ExpandMacros and NextField or, on component lines, through
 * ParseLeadingNumber, whose remainder ComponentName cleans up. The functions share no state, but
 * NextField, ExpandMacros and NormalizeDir change the caller's string in place.
 */
#include "install/script_text.h"

#include <climits>

namespace install {
namespace {

bool KeyEndChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z'); }

bool NumberChar(char c) {
    return c == '$' || c == '+' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') ||
           (c >= 'a' && c <= 'f');
}

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < base ? v : -1;
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view raw) {
    ScriptLine line;
    std::string text(raw.substr(0, kScriptLineChars));
    // The comment is cut before the tests for '[' and '=', so "; [GROUPS]" is no header. Trimming
    // comes after the cut, so the blanks in front of the ';' go as well.
    if (const std::size_t semi = text.find(';'); semi != std::string::npos) text.resize(semi);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.find('[') != std::string::npos) {
        line.kind = ScriptLine::Header;
        line.text = text;
        return line;
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) return line;
    std::string key = text.substr(0, eq);
    while (!key.empty() && !KeyEndChar(key.back())) key.pop_back();
    line.kind = ScriptLine::Key;
    line.text = text;
    line.key = UpperStr(key);
    line.value = text.substr(eq + 1);
    return line;
}

std::string NextField(std::string &rest) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string::npos) return {};
    std::string field = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    return field;
}

void ExpandMacros(std::string &text, const std::string &targetDir, const std::string &winDir) {
    // The root form is two backslashes; put in unchanged, it would turn "+DX" into "\\X" instead
    // of "\X".
    if (const std::size_t d = text.find("+D"); d != std::string::npos)
        text.replace(d, 2, IsRootForm(targetDir) ? std::string("\\") : targetDir);
    if (const std::size_t w = text.find("+W"); w != std::string::npos) text.replace(w, 2, winDir);
}

bool IsRootForm(const std::string &dir) { return dir == "\\\\"; }

void NormalizeDir(std::string &text) {
    if (text.size() >= 2 && text[1] == ':') text.erase(0, 2);
    if (text.empty() || text.front() != '\\') text.insert(0, "\\");
    if (text.back() != '\\') text += '\\';
    // "C:" has become "" and then "\" by now, so a bare drive, an empty text and "\" all end as
    // the same root form.
    if (text == "\\") text = "\\\\";
}

std::string UpperStr(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::optional<std::int32_t> ConvertInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text[0] == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        const int d = DigitValue(c, base);
        if (d < 0) return std::nullopt;
        value = value * base + d;
        // Tested after each digit, the value stays below 2^32 between steps, so the next
        // multiplication by 16 cannot overflow 64 bits.
        if (value > static_cast<std::int64_t>(UINT32_MAX)) return std::nullopt;
    }
    // Hexadecimal texts may give the full 32 bits, as the run time's conversion does.
    if (base == 16 && value > INT32_MAX) value -= static_cast<std::int64_t>(UINT32_MAX) + 1;
    // The sign comes after the wrap: "-$FFFFFFFF" gives 1, while "-$80000000" becomes 2147483648
    // and is refused by the range test.
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

LeadingNumber ParseLeadingNumber(std::string_view value) {
    std::size_t start = 0;
    while (start < value.size() && !NumberChar(value[start])) ++start;
    std::size_t end = start;
    while (end < value.size() && NumberChar(value[end])) ++end;
    LeadingNumber result;
    // A run that does not convert counts as size 0 but is still consumed: "12AB,Tools" leaves
    // ",Tools".
    result.size = ConvertInteger(value.substr(start, end - start)).value_or(0);
    result.rest = std::string(value.substr(end));
    return result;
}

std::string ComponentName(std::string rest) {
    for (char &c : rest)
        if (c == ',') c = ' ';
    const std::size_t first = rest.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return rest.substr(first, rest.find_last_not_of(' ') - first + 1);
}

}  // namespace install
