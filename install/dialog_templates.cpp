/*
 * Describes the four dialogs as constant data: one table of controls for each, tied at the end to
 * a name, a position, a size and a font. Each control row gives a kind, an id, a text, and then x,
 * y, width and height. Code that runs a dialog finds its controls by id, so an id here must agree
 * with the header's constants. Rows with id 0 are decoration that is not looked up, and ids are
 * reused from one dialog to the next.
 */
#include "install/dialog_templates.h"

namespace install {
namespace {

using K = ControlKind;

// The labels stand directly before the lists they name; keep that order when adding rows. The two
// lines start left of the dialog and run past its right side (-13 + 247 = 234 against a width of
// 220), so they reach from edge to edge.
constexpr ControlDef kInstallControls[] = {
    {K::RightText, 0, " &Source Drive : ", 16, 54, 55, 12},
    {K::DropList, 101, "", 73, 52, 20, 59},
    {K::RightText, 0, "&Target Drive : ", 115, 54, 50, 12},
    {K::DropList, 102, "", 167, 52, 20, 59},
    {K::DefaultButton, 501, "&Install", 149, 82, 44, 14},
    {K::Button, 503, "&Exit", 25, 82, 44, 14},
    {K::Button, 502, "&Options...", 87, 82, 44, 14},
    {K::Icon, 110, "", 12, 12, 17, 17},
    {K::Text, 0, "Select the source (installation) disk and the target (destination) disk.", 42, 14, 170, 16},
    {K::Line, 0, "", -13, 72, 247, 2},
    {K::Line, 0, "", -11, 43, 247, 2},
};

// The texts 201 and 202 start blank and receive the required and free kilobytes while the dialog
// runs. Cancel takes A as its shortcut letter because C already belongs to Component.
constexpr ControlDef kOptionControls[] = {
    {K::Text, 0, "&Component", 10, 66, 46, 8},
    {K::ListBox, 101, "", 11, 81, 163, 71},
    {K::Button, 503, "C&ancel", 183, 155, 55, 14},
    {K::Button, 502, "&Include All", 183, 100, 55, 14},
    {K::DefaultButton, 501, "&OK", 183, 81, 55, 14},
    {K::Button, 504, "&Remove All", 183, 118, 55, 14},
    {K::Icon, 110, "", 10, 10, 16, 17},
    {K::Text,
     0,
     "The following optional groups of files (components) can be installed on your system.",
     38,
     10,
     190,
     16},
    {K::Text, 0, "To remove a component, clear its listbox line.", 38, 30, 190, 8},
    {K::Text, 0, "To install a component, select its listbox line.", 38, 42, 190, 8},
    {K::Line, 0, "", 10, 75, 46, 1},
    {K::RightText, 0, "KBytes Used", 128, 66, 46, 8},
    {K::Line, 0, "", 128, 75, 46, 1},
    {K::RightText, 0, "Total Disk Space Required :", 2, 152, 100, 8},
    {K::RightText, 201, "", 104, 152, 40, 8},
    {K::Text, 0, "KBytes", 150, 152, 24, 8},
    {K::RightText, 0, "Disk Space Available :", 2, 164, 100, 8},
    {K::RightText, 202, "", 104, 164, 40, 8},
    {K::Text, 0, "KBytes", 150, 164, 24, 8},
    {K::Line, 0, "", 0, 58, 247, 2},
};

// Source is 102 and target is 101 here, the reverse of the drive dialog's two lists, so the
// constants of one dialog must not be used for the other.
constexpr ControlDef kPathControls[] = {
    {K::RightText, 0, "&Source :", 4, 60, 32, 12},
    {K::UpperEdit, 102, "", 39, 58, 175, 12},
    {K::RightText, 0, "&Target :", 4, 77, 32, 12},
    {K::UpperEdit, 101, "", 39, 75, 175, 12},
    {K::DefaultButton, 501, "&OK", 149, 104, 44, 14},
    {K::Button, 503, "&Cancel", 25, 104, 44, 14},
    {K::Icon, 110, "", 12, 12, 17, 17},
    {K::Text,
     0,
     "All files will be installed from the source directory into the target directory as named below. "
     "You can enter new directory names now. Press OK to proceed with installation.",
     42,
     9,
     170,
     34},
    {K::Line, 0, "", -13, 94, 247, 2},
    {K::Line, 0, "", -13, 49, 247, 2},
};

// Cancel is the default button and has id 101, unlike the 503 of the other dialogs. The ids of the
// three changing texts do not follow their order on the screen: component is 203, reading 201,
// writing 202.
constexpr ControlDef kCopyingControls[] = {
    {K::DefaultButton, 101, "&Cancel", 94, 122, 44, 14},
    {K::RightText, 0, "Component :", 6, 51, 50, 12},
    {K::Text, 203, "", 59, 51, 165, 12},
    {K::RightText, 0, "Reading from :", 6, 65, 50, 12},
    {K::Text, 201, "", 59, 65, 165, 12},
    {K::RightText, 0, "Writing to :", 6, 79, 50, 12},
    {K::Text, 202, "", 59, 79, 165, 12},
    {K::ProgressBox, 204, "", 9, 100, 215, 12},
    {K::Icon, 110, "", 10, 10, 17, 17},
    {K::Text,
     0,
     "Files are being read from the source (installation) disk and written to the target (destination) disk.",
     40,
     12,
     185,
     16},
    {K::Line, 0, "", -12, 39, 247, 2},
};

}  // namespace

// A const object at namespace scope is normally private to its source file; the extern
// declarations in the included header make these four visible to the others.
const DialogDef kInstallDlg{"ZVKInstallDlg", 26, 25, 220, 103, "MS Sans Serif", kInstallControls};
const DialogDef kOptionDlg{"ZVKOptionDlg", 50, 22, 247, 178, "Helv", kOptionControls};
const DialogDef kPathDlg{"ZVKPathDlg", 31, 25, 220, 125, "MS Sans Serif", kPathControls};
const DialogDef kCopyingDlg{"ZVKCopyingDlg", 24, 25, 233, 143, "MS Sans Serif", kCopyingControls};

}  // namespace install
