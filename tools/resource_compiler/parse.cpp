/*
 * Turns the text of a dialog file into a DialogFile, one trimmed line at a time. ParseDialogFile
 * sends lines that start with '|' through Cells and then to the converter of the current section;
 * other lines are split into a keyword and its rest, which fills a header field or opens a table.
 * Header lines must precede the first table, since the section never goes back. Syntax is settled
 * here, whereas kinds, modifiers and id ranges are taken as written. The first problem throws an
 * Error with path and line.
 */
#include "resource_file.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace rc {
namespace {

[[noreturn]] void Fail(const std::string &path, int line, const std::string &what) {
    throw Error{path + ":" + std::to_string(line) + ": " + what};
}

std::string Trim(const std::string &s) {
    // isspace is undefined for most negative values, so bytes of UTF-8 text are cast to unsigned
    // char before the test.
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

struct Context {
    const std::string &path;
    int line;
    [[noreturn]] void fail(const std::string &what) const { Fail(path, line, what); }
};

// A double-quoted text with the escapes \" \\ \n \r \t; `pos` ends after the closing quote.
std::string Quoted(const Context &cx, const std::string &s, std::size_t &pos) {
    if (pos >= s.size() || s[pos] != '"') cx.fail("expected a quoted text");
    std::string out;
    for (++pos; pos < s.size(); ++pos) {
        char c = s[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        if (c == '\\') {
            // A backslash as the last character leaves the loop and ends in the unterminated
            // failure below.
            if (++pos >= s.size()) break;
            switch (s[pos]) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: cx.fail(std::string("unknown escape \\") + s[pos]);
            }
            continue;
        }
        out += c;
    }
    cx.fail("unterminated quoted text");
}

// A cell that is one quoted text and nothing else.
std::string QuotedCell(const Context &cx, const std::string &cell) {
    std::size_t pos = 0;
    std::string text = Quoted(cx, cell, pos);
    if (!Trim(cell.substr(pos)).empty()) cx.fail("text after the closing quote");
    return text;
}

long Integer(const Context &cx, const std::string &s) {
    const std::string t = Trim(s);
    long value = 0;
    int base = 10;
    std::size_t start = 0;
    // "0x10" is read as 16; a bare "0x" is too short for this branch and fails below, as decimal
    // reading stops at the 'x'.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        start = 2;
    }
    const char *first = t.data() + start;
    // from_chars accepts a leading '-' but no '+'.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value, base);
    // Requiring the end of the text rejects "12px", and a value too large for long is caught by
    // `ec`.
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) cx.fail("expected a number, found '" + t + "'");
    return value;
}

void Pair(const Context &cx, const std::string &s, char separator, int &a, int &b) {
    const std::string t = Trim(s);
    // The first separator splits the text, so "120x14" gives 120 and 14; for sizes this rules out
    // hexadecimal, as its 'x' would be taken for the separator.
    const std::size_t at = t.find(separator);
    if (at == std::string::npos)
        cx.fail(std::string("expected two numbers separated by '") + separator + "', found '" + t + "'");
    a = static_cast<int>(Integer(cx, t.substr(0, at)));
    b = static_cast<int>(Integer(cx, t.substr(at + 1)));
}

// Cells of a "| a | b |" row, split at bars outside quotes.
std::vector<std::string> Cells(const Context &cx, const std::string &row) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 1; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            cell += c;
            // An escaped pair is copied as it stands, so \" does not end the quote; decoding is
            // left to Quoted. In | "a|b" | 5 | the inner bar is kept and two cells result.
            if (c == '\\' && i + 1 < row.size())
                cell += row[++i];
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
            cell += c;
        } else if (c == '|') {
            // Empty cells are kept, so that each column stays at its index.
            cells.push_back(Trim(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (quoted) cx.fail("unterminated quoted text");
    if (!Trim(cell).empty()) cx.fail("a table row ends with '|'");
    return cells;
}

// Accepts a row of nothing but dashes, colons and spaces; one whose cells are all empty passes too
// and is skipped.
bool IsRule(const std::vector<std::string> &cells) {
    for (const std::string &c : cells)
        if (c.find_first_not_of("-: ") != std::string::npos) return false;
    return true;
}

ControlRow ControlFromCells(const Context &cx, const std::vector<std::string> &cells) {
    if (cells.size() != 6) cx.fail("a control row has six cells: id, kind, text, at, size, help line");
    ControlRow row;
    row.line = cx.line;
    row.id = static_cast<int>(Integer(cx, cells[0]));
    std::istringstream words(cells[1]);
    std::string word;
    // The first word is the kind and the rest are modifiers: "button group" gives kind button and
    // one modifier.
    while (words >> word) {
        if (row.kind.empty())
            row.kind = word;
        else
            row.modifiers.push_back(word);
    }
    if (row.kind.empty()) cx.fail("missing kind");
    row.text = cells[2].empty() ? std::string() : QuotedCell(cx, cells[2]);
    Pair(cx, cells[3], ',', row.x, row.y);
    Pair(cx, cells[4], 'x', row.cx, row.cy);
    const std::string &definition = cells[5];
    // An empty cell leaves `attribute` unset, which means no definition for the control; "Adds" in
    // quotes is wrapped to @HELPMSG1(Adds), and text starting with '@' is passed on unaltered.
    if (!definition.empty()) {
        if (definition[0] == '"')
            row.attribute = "@HELPMSG1(" + QuotedCell(cx, definition) + ")";
        else if (definition[0] == '@')
            row.attribute = definition;
        else
            cx.fail("a help line is a quoted text, another attribute starts with '@'");
    }
    return row;
}

FontRow FontFromCells(const Context &cx, const std::vector<std::string> &cells) {
    if (cells.size() != 4) cx.fail("a font row has four cells: id, points, value, face");
    FontRow row;
    row.line = cx.line;
    row.id = static_cast<int>(Integer(cx, cells[0]));
    row.points = static_cast<int>(Integer(cx, cells[1]));
    row.value = static_cast<int>(Integer(cx, cells[2]));
    row.face = QuotedCell(cx, cells[3]);
    return row;
}

}  // namespace

DialogFile ParseDialogFile(const std::string &path, const std::string &text) {
    DialogFile file;
    file.path = path;
    enum class Section { Header, Controls, Fonts } section = Section::Header;
    bool tableHeaderSeen = false;
    bool haveId = false, haveAt = false, haveSize = false;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const Context cx{path, lineNo};
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '|') {
            if (section == Section::Header) cx.fail("a table row outside 'controls' or 'fonts'");
            const std::vector<std::string> cells = Cells(cx, line);
            if (!tableHeaderSeen) {
                // The first row of a table is dropped whatever it says, so a table without column
                // names would lose its first entry.
                tableHeaderSeen = true;  // the column names
                continue;
            }
            if (IsRule(cells)) continue;
            if (section == Section::Controls)
                file.controls.push_back(ControlFromCells(cx, cells));
            else
                file.fonts.push_back(FontFromCells(cx, cells));
            continue;
        }
        std::string keyword = line.substr(0, line.find_first_of(" \t"));
        std::string rest = Trim(line.substr(keyword.size()));
        if (keyword == "controls" || keyword == "fonts") {
            if (!rest.empty()) cx.fail("'" + keyword + "' stands alone on its line");
            section = keyword == "controls" ? Section::Controls : Section::Fonts;
            // Stays true once a 'fonts' line was met, even when its table has no rows or
            // 'controls' follows.
            file.hasFontSection = file.hasFontSection || section == Section::Fonts;
            tableHeaderSeen = false;
            continue;
        }
        if (section != Section::Header) cx.fail("header line '" + keyword + "' after the tables");
        if (keyword == "dialog") {
            file.id = static_cast<int>(Integer(cx, rest));
            haveId = true;
        } else if (keyword == "caption") {
            file.caption = QuotedCell(cx, rest);
        } else if (keyword == "style") {
            file.style = static_cast<std::uint32_t>(Integer(cx, rest));
        } else if (keyword == "at") {
            Pair(cx, rest, ',', file.x, file.y);
            haveAt = true;
        } else if (keyword == "size") {
            Pair(cx, rest, 'x', file.cx, file.cy);
            haveSize = true;
        } else if (keyword == "font") {
            std::size_t pos = 0;
            // Quoted moves `pos` past the closing quote; what is left is the point size.
            file.fontFace = Quoted(cx, rest, pos);
            file.fontPoints = static_cast<int>(Integer(cx, rest.substr(pos)));
        } else if (keyword == "definitions") {
            if (rest != "none") cx.fail("'definitions' takes only 'none'");
            file.hasDefinitions = false;
        } else {
            cx.fail("unknown line '" + keyword + "'");
        }
    }
    // These three are the only required header lines; one can be known to be absent only at the
    // end, so the error carries the number of the last line read.
    if (!haveId || !haveAt || !haveSize) Fail(path, lineNo, "a dialog needs 'dialog', 'at' and 'size'");
    return file;
}

}  // namespace rc
