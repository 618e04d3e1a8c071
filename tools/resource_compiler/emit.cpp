/*
 * Checks a parsed dialog file and writes it as C++ source text: a control table, the bytes of the
 * encoded definitions and one DialogResource that points at both. EmitCpp runs Check before it
 * writes, because later steps use the results of Lookup and ToLatin1 without testing them.
 * Definitions makes its own checks while it fills the structure that the kit's encoder turns into
 * bytes. A problem found in either is thrown as an Error with path and line, so the caller gets no
 * partial text.
 */
#include "emit.h"

#include "platform/dialogkit/control_definitions.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

namespace rc {
namespace {

struct Name {
    const char *word;
    const char *code;
};

// The kinds a control row may name, with the kit's kind for each.
constexpr Name kKinds[] = {
    {"edit", "Edit"},
    {"result", "Result"},
    {"status", "Status"},
    {"label", "Label"},
    {"groupbox", "GroupBox"},
    {"button", "PushButton"},
    {"default-button", "DefaultPushButton"},
    {"checkbox", "CheckBox"},
    {"radio", "RadioButton"},
    {"combo", "ComboBox"},
    {"combo-list", "ComboList"},
    {"icon", "Icon"},
    {"frame3d", "Frame3D"},
    {"black-frame", "BlackFrame"},
};

// The modifiers a kind may carry, with the kit's flag for each.
constexpr Name kModifiers[] = {
    {"group", "kGroup"},
    {"multiline", "kMultiline"},
    {"sorted", "kSorted"},
    {"centre", "kCentre"},
    {"right", "kRight"},
    {"notab", "kNoTabStop"},
    {"tabstop", "kTabStop"},
    {"disabled", "kDisabled"},
};

template <std::size_t N>
const char *Lookup(const Name (&names)[N], const std::string &word) {
    for (const Name &n : names)
        if (word == n.word) return n.code;
    return nullptr;
}

[[noreturn]] void Fail(const DialogFile &file, int line, const std::string &what) {
    throw Error{file.path + ":" + std::to_string(line) + ": " + what};
}

// UTF-8 to the program's 8-bit text (Latin-1); nullopt for characters beyond it.
std::optional<std::string> ToLatin1(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            const auto d = static_cast<unsigned char>(utf8[++i]);
            if ((d & 0xC0) != 0x80) return std::nullopt;
            // Lead bytes C2 and C3 cover exactly U+0080 to U+00FF, and their low two bits become
            // the top bits of the result: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            out += static_cast<char>(((c & 0x03) << 6) | (d & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// A C++ string literal of `bytes`, every byte outside plain ASCII as an octal escape.
std::string Literal(const std::string &bytes) {
    std::string out = "\"";
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += ch;
        } else {
            char esc[8];
            // Three digits are the most an octal escape takes, so a digit that follows stays
            // separate: byte 0xE9 and then "1" become \3511.
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out += esc;
        }
    }
    return out + "\"";
}

platform::ControlDefinitions Definitions(const DialogFile &file) {
    platform::ControlDefinitions defs;
    defs.hasFontSection = file.hasFontSection;
    std::set<int> seen;
    for (const ControlRow &row : file.controls) {
        if (!row.attribute) continue;
        if (row.id < 0) Fail(file, row.line, "a control without an id cannot have a definition");
        auto text = ToLatin1(*row.attribute);
        if (!text) Fail(file, row.line, "the definition has a character the program's text cannot hold");
        // Measured after the conversion, when each character is one byte; in UTF-8 an accented
        // letter would count twice.
        if (auto help = platform::HelpLineOf(*text); help && help->size() > platform::kMaxHelpLine)
            Fail(file, row.line, "help line longer than " + std::to_string(platform::kMaxHelpLine) + " characters");
        // The cast of the id loses nothing: Check has capped ids at 0xFFFE, and negative ones
        // failed above.
        defs.entries.push_back({static_cast<std::uint16_t>(row.id), {*text}});
    }
    for (const FontRow &font : file.fonts) {
        auto face = ToLatin1(font.face);
        if (!face || face->empty()) Fail(file, font.line, "bad face name");
        const auto id = font.id < 0 ? platform::kNoControlId : static_cast<std::uint16_t>(font.id);
        defs.fonts.push_back(
            {id, static_cast<std::uint16_t>(font.points), static_cast<std::uint16_t>(font.value), *face});
    }
    return defs;
}

void Check(const DialogFile &file) {
    if (file.id <= 0 || file.id > 0x7FFF) Fail(file, 1, "dialog id out of range");
    std::set<int> ids;
    for (const ControlRow &row : file.controls) {
        if (!Lookup(kKinds, row.kind)) Fail(file, row.line, "unknown kind '" + row.kind + "'");
        for (const std::string &m : row.modifiers)
            if (!Lookup(kModifiers, m)) Fail(file, row.line, "unknown modifier '" + m + "'");
        // -1 may occur on many rows, while any other id must be unique; insert reports a repeat
        // through `second`.
        if (row.id != -1 && !ids.insert(row.id).second)
            Fail(file, row.line, "control id " + std::to_string(row.id) + " used twice");
        if (row.id < -1 || row.id > 0xFFFE) Fail(file, row.line, "control id out of range");
    }
    // An empty face with 0 points means that no font was given. If either is set, both must be
    // valid; EmitCpp later dereferences the converted face on the strength of this.
    if (!file.fontFace.empty() || file.fontPoints != 0) {
        const auto face = ToLatin1(file.fontFace);
        if (!face || face->empty()) Fail(file, 1, "bad face name of the template's font");
        if (file.fontPoints <= 0 || file.fontPoints > 0x7FFF) Fail(file, 1, "the template's font size is out of range");
    }
    // Without definitions EmitCpp encodes nothing, so help lines and fonts would vanish silently
    // if they were let through.
    if (!file.hasDefinitions &&
        (file.hasFontSection ||
         std::any_of(file.controls.begin(), file.controls.end(), [](const ControlRow &r) { return r.attribute; })))
        Fail(file, 1, "'definitions none' with help lines or fonts");
}

}  // namespace

std::string ResourceSymbol(int id) { return "resource_" + std::to_string(id); }

std::string EmitCpp(const DialogFile &file) {
    Check(file);
    std::ostringstream out;
    out << "// Generated by the resource compiler from " << file.path << "; edit that file instead.\n"
        << "#include \"platform/dialogkit/dialog_template.h\"\n\n"
        << "namespace dialog_resources {\nnamespace {\n\nusing namespace platform;\n\n"
        << "constexpr ControlTemplate controls[] = {\n";
    for (const ControlRow &row : file.controls) {
        std::string flags;
        // The modifiers "group right" become "kGroup | kRight"; a row without any is written as 0.
        for (const std::string &m : row.modifiers)
            flags += (flags.empty() ? "" : " | ") + std::string(Lookup(kModifiers, m));
        out << "    {" << row.id << ", ControlKind::" << Lookup(kKinds, row.kind) << ", "
            << (flags.empty() ? "0" : flags) << ", " << Literal(row.text) << ", {" << row.x << ", " << row.y << ", "
            << row.cx << ", " << row.cy << "}},\n";
    }
    // C++ has no arrays of length zero, so an empty table gets a filler row; the span below is
    // given the real count, 0, and does not cover it.
    if (file.controls.empty()) out << "    {-1, ControlKind::Label, 0, \"\", {0, 0, 0, 0}},\n";
    out << "};\n\n";
    std::vector<std::uint8_t> bytes;
    if (file.hasDefinitions) bytes = platform::EncodeControlDefinitions(Definitions(file));
    out << "constexpr std::uint8_t definitions[] = {";
    // The cast to int prints numbers; a std::uint8_t would go out as a character.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(bytes[i]) << ",";
    // Again an array needs one element; the span's length comes from bytes.size() and stays 0.
    if (bytes.empty()) out << "0";
    out << "\n};\n\n";
    char style[16];
    std::snprintf(style, sizeof style, "0x%08Xu", file.style);
    const std::string name = ResourceSymbol(file.id);
    // A const object at namespace scope has internal linkage by default; the extern declaration
    // ahead of it makes the symbol visible to other source files.
    out << "} // namespace\n\n"
        << "extern const platform::DialogResource " << name << ";\n"
        << "const platform::DialogResource " << name << "{" << file.id << ", " << Literal(file.caption) << ", " << style
        << ", {" << file.x << ", " << file.y << ", " << file.cx << ", " << file.cy << "},\n"
        << "    std::span<const ControlTemplate>(controls, " << file.controls.size() << "), "
        << (file.hasDefinitions ? "true" : "false") << ",\n"
        << "    std::span<const std::uint8_t>(definitions, " << bytes.size() << "), " << Literal(file.path) << ", {"
        << (file.fontFace.empty() ? std::string("nullptr") : Literal(*ToLatin1(file.fontFace))) << ", "
        << file.fontPoints << "}};\n\n"
        << "} // namespace dialog_resources\n";
    return out.str();
}

}  // namespace rc
