#pragma once
// DOS file names: the characters DOS accepts, the 8.3 form it truncates names to, and its
// wildcard matching, which works on the fixed 8+3 fields rather than on the text.
#include <optional>
#include <string>
#include <string_view>

namespace dos {

constexpr std::size_t kNameChars = 8;
constexpr std::size_t kExtensionChars = 3;

// A character DOS accepts in a name or extension (letters, digits and !#$%&'()-@^_`{}~).
// Characters from 128 up are refused too: their case and meaning depend on a code page the
// host does not share.
bool IsNameChar(char c);

// ASCII a to z upper-cased; every other byte unchanged.
std::string Upper(std::string_view text);

// One path component brought to its DOS form: upper case, the name cut to 8 characters and the
// extension to 3, as DOS does. Empty when DOS would refuse it (an empty name, a second dot, a
// refused character); "." and ".." are not names and are refused here too.
std::optional<std::string> ShortName(std::string_view component);

// As ShortName, but '?' and '*' are allowed too: a search pattern.
std::optional<std::string> ShortPattern(std::string_view component);

// True when the DOS name matches the pattern, both in their short forms: '*' fills the rest of its
// field with '?', '?' matches any character or the end of the field, so "*.*" matches every name
// and "*" only names without an extension.
bool WildcardMatch(std::string_view pattern, std::string_view name);

bool HasWildcard(std::string_view text);

}  // namespace dos
