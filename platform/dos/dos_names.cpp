/*
 * Checks single path components against the DOS rules, brings them to upper-case 8.3 form, and
 * compares names with patterns as two 11-character field arrays. ShortName and ShortPattern share
 * Shorten, which differs for them only in letting '?' and '*' pass. WildcardMatch expands both
 * sides with ToFields first, so '*' needs no backtracking: it is already a run of '?' when the
 * comparison starts. Nothing here touches host files or keeps state.
 */
#include "platform/dos/dos_names.h"

#include <array>
#include <cstring>

namespace dos {
namespace {

constexpr std::string_view kSpecialNameChars = "!#$%&'()-@^_`{}~";
constexpr std::size_t kFieldChars = kNameChars + kExtensionChars;

using Fields = std::array<char, kFieldChars>;

std::optional<std::string> Shorten(std::string_view component, bool wildcards) {
    const std::size_t dot = component.find('.');
    std::string_view name = component.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : component.substr(dot + 1);
    // With no dot, substr(0, npos) above is the whole component. A leading dot leaves the name
    // empty, so ".dosattr" is refused here just like "." and "..".
    if (name.empty() || ext.find('.') != std::string_view::npos) return std::nullopt;
    const auto valid = [wildcards](std::string_view part) {
        for (char c : part)
            if (!IsNameChar(c) && !(wildcards && (c == '?' || c == '*'))) return false;
        return true;
    };
    // The full text is checked before the cut, so a refused character past the eighth still
    // refuses the name. The cut adds no number: two long names can end up with the same short
    // form.
    if (!valid(name) || !valid(ext)) return std::nullopt;
    std::string result = Upper(name.substr(0, kNameChars));
    if (!ext.empty()) result += "." + Upper(ext.substr(0, kExtensionChars));
    return result;
}

// The name in the blank-padded 8+3 fields of a directory entry; '*' becomes '?' to the field's end.
Fields ToFields(std::string_view shortName) {
    Fields fields;
    fields.fill(' ');
    const std::size_t dot = shortName.find('.');
    const auto fill = [&fields](std::string_view part, std::size_t at, std::size_t width) {
        for (std::size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                for (std::size_t j = i; j < width; ++j) fields[at + j] = '?';
                return;
            }
            fields[at + i] = part[i];
        }
    };
    fill(shortName.substr(0, dot), 0, kNameChars);
    if (dot != std::string_view::npos) fill(shortName.substr(dot + 1), kNameChars, kExtensionChars);
    return fields;
}

}  // namespace

bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 128 || u <= ' ') return false;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return kSpecialNameChars.find(c) != std::string_view::npos;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::optional<std::string> ShortName(std::string_view component) { return Shorten(component, false); }

std::optional<std::string> ShortPattern(std::string_view component) {
    if (component == "*.*" || component == "*") return std::string(component);
    return Shorten(component, true);
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    const Fields p = ToFields(Upper(pattern));
    const Fields n = ToFields(Upper(name));
    for (std::size_t i = 0; i < kFieldChars; ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

bool HasWildcard(std::string_view text) { return text.find_first_of("?*") != std::string_view::npos; }

}  // namespace dos
