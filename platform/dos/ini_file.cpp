/*
 * Edits INI text as a list of lines, so comments, blank lines and unknown lines survive a change
 * to one key. WriteProfileString runs the whole path: read the file, Parse it, apply Write, and
 * replace the file with Text if something changed. Sections and keys are found by index through
 * FindSection, SectionEnd and FindKey. Those indexes hold only until lines are inserted or erased.
 */
#include "platform/dos/ini_file.h"

#include <cerrno>

#include "platform/dos/dos_names.h"
#include "platform/dos/host_file.h"

namespace dos {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Ignores case for a to z and blanks at both ends, so "[ Boot ]" answers to "boot".
bool SameText(std::string_view a, std::string_view b) { return Upper(Trim(a)) == Upper(Trim(b)); }

std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    // Without a closing bracket the rest of the line is the name: "[boot" gives "boot". Text after
    // the bracket is ignored.
    return line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
}

std::optional<std::string_view> KeyName(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    const std::size_t eq = line.find('=');
    // A line without '=' is no key; it stays in the document but is neither found nor replaced.
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, eq));
}

// A line break inside a name or value would split into extra lines at the next Parse, so Write
// refuses such text.
bool Clean(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    // One CRLF anywhere makes the whole document CRLF when written back, as does text with no line
    // break at all, such as a new file.
    doc.crlf_ = text.find('\n') == std::string_view::npos || text.find("\r\n") != std::string_view::npos;
    doc.lastEnded_ = text.empty() || text.back() == '\n';
    std::size_t start = 0;
    // The loop stops at the end of the text, so a final line break adds no empty line: "a\nb\n"
    // gives two lines, and lastEnded_ remembers the break.
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        doc.lines_.push_back(std::move(line));
        start = end + 1;
    }
    return doc;
}

std::string IniDocument::Text() const {
    const std::string eol = crlf_ ? "\r\n" : "\n";
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        if (i + 1 < lines_.size() || lastEnded_) out += eol;
    }
    return out;
}

// The first matching header wins; a later section of the same name is neither read nor changed.
std::optional<std::size_t> IniDocument::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (const auto name = HeaderName(lines_[i]); name && SameText(*name, section)) return i;
    return std::nullopt;
}

// Gives the index of the next header, or the number of lines for the last section, so the section
// is the range from `header` up to but not including it.
std::size_t IniDocument::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && !HeaderName(lines_[i])) ++i;
    return i;
}

std::optional<std::size_t> IniDocument::FindKey(std::size_t header, std::string_view key) const {
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (const auto name = KeyName(lines_[i]); name && SameText(*name, key)) return i;
    return std::nullopt;
}

void IniDocument::Append(std::string line) {
    // The last line keeps its text: it gets its line end before the new one.
    lines_.push_back(std::move(line));
    lastEnded_ = true;
}

// No key removes the section, a key without a value removes that key, and both together set it.
// False means refused text only; removing what is not there returns true and leaves changed_
// alone.
bool IniDocument::Write(std::string_view section,
                        const std::optional<std::string> &key,
                        const std::optional<std::string> &value) {
    if (!Clean(section) || (key && !Clean(*key)) || (value && !Clean(*value))) return false;
    const std::optional<std::size_t> header = FindSection(section);
    if (!key) {
        if (header) {
            lines_.erase(lines_.begin() + static_cast<long>(*header),
                         lines_.begin() + static_cast<long>(SectionEnd(*header)));
            if (lines_.empty()) lastEnded_ = true;
            changed_ = true;
        }
        return true;
    }
    if (!header) {
        if (!value) return true;
        // A blank line sets the new section off, unless the document is empty or already ends in
        // one. With CRLF, "a=1" plus k=v in [s] becomes "a=1", "", "[s]", "k=v".
        if (!lines_.empty() && !Trim(lines_.back()).empty()) Append("");
        Append("[" + std::string(section) + "]");
        Append(*key + "=" + *value);
        changed_ = true;
        return true;
    }
    // The whole line is rewritten with the caller's spelling of the key, and the document counts
    // as changed even when the value is the same.
    if (const std::optional<std::size_t> at = FindKey(*header, *key)) {
        if (value)
            lines_[*at] = *key + "=" + *value;
        else
            lines_.erase(lines_.begin() + static_cast<long>(*at));
        changed_ = true;
        return true;
    }
    if (!value) return true;
    std::size_t insert = SectionEnd(*header);
    while (insert > *header + 1 && Trim(lines_[insert - 1]).empty()) --insert;
    // At the very end Append is needed, as it also marks the last line as ended; an insertion
    // further up leaves the ending as it was.
    if (insert == lines_.size())
        Append(*key + "=" + *value);
    else
        lines_.insert(lines_.begin() + static_cast<long>(insert), *key + "=" + *value);
    changed_ = true;
    return true;
}

std::optional<std::string> IniDocument::Read(std::string_view section, std::string_view key) const {
    const std::optional<std::size_t> header = FindSection(section);
    if (!header) return std::nullopt;
    const std::optional<std::size_t> at = FindKey(*header, key);
    if (!at) return std::nullopt;
    // FindKey accepts only lines with '=', so find succeeds here. The value starts after the first
    // one: "a=b=c" reads as "b=c".
    return std::string(Trim(std::string_view(lines_[*at]).substr(lines_[*at].find('=') + 1)));
}

int WriteProfileString(const std::string &hostPath,
                       std::string_view section,
                       const std::optional<std::string> &key,
                       const std::optional<std::string> &value) {
    std::string text;
    const int error = ReadWhole(hostPath, text);
    // A missing file counts as empty text, so setting a value creates it.
    if (error != 0 && error != ENOENT) return error;
    IniDocument doc = IniDocument::Parse(text);
    if (!doc.Write(section, key, value)) return EINVAL;
    // Without a change the file is not rewritten, and removing something from a missing file does
    // not create one.
    if (!doc.Changed()) return 0;
    return ReplaceContents(hostPath, doc.Text());
}

}  // namespace dos
