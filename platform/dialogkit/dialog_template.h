#pragma once
// Dialog templates and control-definition resources as the resource compiler writes
// them: one DialogResource per template, registered by the program under its id.
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Position and size in dialog units.
struct DialogRect {
    int x, y, cx, cy;
};

enum class ControlKind : std::uint8_t {
    Edit,      // input edit with a border and a tab stop
    Result,    // read-only edit, no tab stop
    Status,    // read-only, disabled edit (multi-line with kMultiline)
    Label,     // static text
    GroupBox,  // titled frame round other controls
    PushButton,
    DefaultPushButton,  // push button with the default-button style
    CheckBox,           // automatic check box
    RadioButton,        // automatic radio button
    ComboBox,           // drop-down: an edit with a list
    ComboList,          // drop-down list: a list without an edit
    Icon,               // the kit's "pvIcon" control
    Frame3D,            // the kit's "pvFrame3D" control
    BlackFrame,         // a plain black rectangle round other controls
};

enum ControlFlag : std::uint32_t {
    kGroup = 1u << 0,      // starts a group (radio buttons of one group exclude each other)
    kMultiline = 1u << 1,  // edits: several lines
    kSorted = 1u << 2,     // combo boxes: items kept sorted
    kCentre = 1u << 3,     // labels: centred text
    kRight = 1u << 4,      // labels: right-aligned text
    kNoTabStop = 1u << 5,  // no tab stop where the kind has one
    kTabStop = 1u << 6,    // a tab stop where the kind has none
    kDisabled = 1u << 7,   // created disabled
};

struct ControlTemplate {
    int id;  // -1 for the controls without an id
    ControlKind kind;
    std::uint32_t flags;
    const char *text;  // UTF-8
    DialogRect rect;
};

// The font a template names for the whole dialog; controls whose definitions name a font of their
// own keep theirs.
struct DialogFont {
    const char *face = nullptr;  // program text; null: the kit's own font
    int points = 0;
};

// A drop-down's template height takes in its list; closed, it shows this many units.
inline constexpr int kClosedComboHeight = 12;

// The rectangle a control takes in its dialog: a drop-down without its list.
inline DialogRect ShownRect(const ControlTemplate &c) {
    DialogRect r = c.rect;
    if ((c.kind == ControlKind::ComboBox || c.kind == ControlKind::ComboList) && r.cy > kClosedComboHeight)
        r.cy = kClosedComboHeight;
    return r;
}

struct DialogResource {
    int id;
    const char *caption;  // UTF-8; empty for a dialog without a caption bar
    std::uint32_t style;  // window style bits as the template gives them
    DialogRect rect;
    std::span<const ControlTemplate> controls;  // template order = tab order
    bool hasDefinitions;                        // a control-definition resource of the same id
    std::span<const std::uint8_t> definitions;  // its bytes
    const char *source;                         // the resource file it came from
    DialogFont font = {};
};

// Window style bits the kit reads from DialogResource::style.
inline constexpr std::uint32_t kStyleCaption = 0x00C00000u;
inline constexpr std::uint32_t kStyleSysMenu = 0x00080000u;
inline constexpr std::uint32_t kStyleSizing = 0x00040000u;
inline constexpr std::uint32_t kStyleMinimizeBox = 0x00020000u;
inline constexpr std::uint32_t kStyleMaximizeBox = 0x00010000u;

void RegisterDialogResource(const DialogResource &resource);
// The template of `id`, or null.
const DialogResource *FindDialogResource(int id);
// Every registered template, by id.
std::vector<const DialogResource *> AllDialogResources();
// Ids registered more than once (a resource set fault).
std::vector<int> DuplicateDialogResourceIds();

}  // namespace platform
