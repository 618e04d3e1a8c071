/*
 * Escapes text for desktop entries and for XML, one character at a time and with no state between
 * calls. ExecValue applies two layers, the quoting of arguments and then EntryValue over the whole
 * line; UnescapeEntryValue undoes the outer one.
 */
#include "platform/dos/desktop_entry.h"

namespace dos {

std::string EntryValue(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::string UnescapeEntryValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A single backslash at the very end has nothing to escape and is kept.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char e = value[++i];
        // An unlisted character after a backslash stands for itself, which turns a doubled
        // backslash back into one.
        out += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e == 's' ? ' ' : e;
    }
    return out;
}

std::string ExecValue(const std::vector<std::string> &arguments) {
    std::string exec;
    for (const std::string &arg : arguments) {
        if (!exec.empty()) exec += ' ';
        exec += '"';
        for (char c : arg) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') exec += '\\';
            if (c == '%') exec += '%';
            exec += c;
        }
        exec += '"';
    }
    // The second layer doubles the backslashes of the first: $HOME is quoted as \$HOME and written
    // as \\$HOME.
    return EntryValue(exec);
}

std::string XmlText(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace dos
