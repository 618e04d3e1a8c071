#pragma once
// One dialog resource file as read: the template's header, its controls in template
// order, and the control definitions and fonts that go into the RCDATA resource.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rc {

struct ControlRow {
    int line = 0;
    int id = -1;
    std::string kind;                    // the kit's kind name, e.g. "edit", "default-button"
    std::vector<std::string> modifiers;  // e.g. "group", "multiline"
    std::string text;                    // UTF-8
    int x = 0, y = 0, cx = 0, cy = 0;
    std::optional<std::string> attribute;  // "@HELPMSG1(...)", "@3D1", ...; UTF-8
};

struct FontRow {
    int line = 0;
    int id = -1;  // -1: the controls without an id
    int points = 0;
    int value = 0;
    std::string face;
};

struct DialogFile {
    std::string path;
    int id = 0;
    std::string caption;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string fontFace;  // the template's own font; empty for the kit's
    int fontPoints = 0;
    bool hasDefinitions = true;
    bool hasFontSection = false;
    std::vector<ControlRow> controls;
    std::vector<FontRow> fonts;
};

struct Error {
    std::string message;  // "path:line: what"
};

// Reads a resource file's text; throws Error.
DialogFile ParseDialogFile(const std::string &path, const std::string &text);

}  // namespace rc
