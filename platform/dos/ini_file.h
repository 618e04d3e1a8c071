#pragma once
// The profile files (WIN.INI and private INI files) and their editor. Sections and keys are
// found ignoring case; every other line, comments included, keeps its place and its text; the
// file keeps its line ends (CR LF, or LF when it had only those).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class IniDocument {
public:
    static IniDocument Parse(std::string_view text);
    std::string Text() const;

    // Writes key=value into [section]. Without a key the whole section goes; without a value the
    // key goes. False, with nothing changed, when a text holds CR, LF or NUL, which would make
    // lines of their own.
    bool
    Write(std::string_view section, const std::optional<std::string> &key, const std::optional<std::string> &value);
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    bool Changed() const { return changed_; }

private:
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::optional<std::size_t> FindKey(std::size_t header, std::string_view key) const;
    void Append(std::string line);

    std::vector<std::string> lines_;
    bool crlf_ = true;
    bool lastEnded_ = true;
    bool changed_ = false;
};

// Edits the INI file at the host path: a missing file is made, any other read failure leaves it
// untouched. 0, EINVAL for a refused text, or the errno of the failure.
int WriteProfileString(const std::string &hostPath,
                       std::string_view section,
                       const std::optional<std::string> &key,
                       const std::optional<std::string> &value);

}  // namespace dos
