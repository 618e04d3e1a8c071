/*
 * Commands of the [GROUPS] section become bracketed Program Manager strings here. GroupKey picks
 * the command by key, splits the group name off the value and keeps it in st.currentGroup. Item
 * commands first pass through RestoreGroup, so they follow a ShowGroup of their group and are not
 * sent when that fails. All commands leave through ProgmanExecute, which is false without a
 * conversation; refusals other than that of DeleteItem end in a box.
 */
#include "install/group_keys.h"

#include "install/box_keys.h"
#include "install/script_text.h"

namespace install {
namespace {

void GroupBox(ReaderContext &cx, const std::string &caption, const std::string &text) {
    cx.Box({caption, text, BoxButtons::Ok, BoxIcon::None, false, true});
}

// The line end pins the end of the name: "Power" is not found in "Power Tools\r\n", while "Tools"
// is.
bool GroupExists(const ReaderContext &cx, const std::string &group) { return ProgmanContains(cx, group + "\r\n"); }

std::string ShowGroup(const std::string &group, int how) {
    return "[ShowGroup(\"" + group + "\"," + std::to_string(how) + ")]";
}

}  // namespace

bool ProgmanExecute(const ReaderContext &cx, const std::string &command) {
    return cx.st.ddeReady && cx.sv.progman != nullptr && cx.sv.progman->Execute(command);
}

bool ProgmanContains(const ReaderContext &cx, const std::string &text) {
    // With no conversation, or no reply below, the answer is no, so callers treat the group as
    // missing.
    if (!cx.st.ddeReady || cx.sv.progman == nullptr) return false;
    const std::optional<std::string> groups = cx.sv.progman->Request("GROUPS");
    return groups && UpperStr(*groups).find(UpperStr(text)) != std::string::npos;
}

void AddGroup(ReaderContext &cx, const std::string &group) {
    // An existing group is minimised first; if that is refused, CreateGroup is not sent.
    if (GroupExists(cx, group) && !ProgmanExecute(cx, ShowGroup(group, 6))) {
        GroupBox(cx, "Minimize Group Error", "Could not minimize " + group + " group!");
        return;
    }
    const std::string command = "[CreateGroup(\"" + group + "\")]";
    cx.Log("ADDGROUP=" + command);
    if (!ProgmanExecute(cx, command)) GroupBox(cx, "Install Group Error", "Could not create " + group + " group!");
}

bool RestoreGroup(ReaderContext &cx, const std::string &group) {
    if (!GroupExists(cx, group)) {
        GroupBox(cx, "Install Group Icon Error", group + " group does not exist!");
        return false;
    }
    if (!ProgmanExecute(cx, ShowGroup(group, 1))) {
        GroupBox(cx, "Restore Group Error", "Could not restore " + group + " group!");
        return false;
    }
    return true;
}

void DeleteIcon(ReaderContext &cx, const std::string &group, const std::string &item) {
    if (!RestoreGroup(cx, group)) return;
    const std::string command = "[DeleteItem(\"" + item + "\")]";
    cx.Log("DELETEICON=" + command);
    // The result is dropped: a missing item gives no box.
    ProgmanExecute(cx, command);
}

void AddIcon(ReaderContext &cx, const std::string &group, std::string fields) {
    if (!RestoreGroup(cx, group)) return;
    // Looked at before NextField cuts the field off. "\X.EXE" gets the target drive, while
    // "C:\WINDOWS\NOTEPAD.EXE" stays as it is.
    const bool driveFirst = !fields.empty() && fields.front() == '\\';
    std::string command = NextField(fields);
    if (driveFirst) command = cx.st.targetDrive + command;
    const std::string title = NextField(fields);
    std::string icon = NextField(fields);
    if (!icon.empty()) icon = cx.st.targetDrive + icon;
    const std::string index = NextField(fields);
    std::string workDir = fields;
    // The backslash goes before the empty test: "\APP\" becomes "C:\APP", but "\" alone stays
    // empty and gets no drive.
    if (!workDir.empty() && workDir.back() == '\\') workDir.pop_back();
    if (!workDir.empty()) workDir = cx.st.targetDrive + workDir;
    const std::string item =
        "[AddItem(\"" + command + "\",\"" + title + "\",\"" + icon + "\"," + index + ",,,\"" + workDir + "\",,)]";
    cx.Log("ADDICON=" + item);
    if (!ProgmanExecute(cx, item))
        GroupBox(cx, "Add Group Icon Error", "Could not execute " + item + " add icon command!");
}

void GroupKey(ReaderContext &cx) {
    if (HandleBoxKey(cx, kYesNoBoxKey | kOkBoxKey)) return;
    if (cx.key == "ADDGROUP") {
        cx.st.currentGroup = cx.value;
        AddGroup(cx, cx.st.currentGroup);
    } else if (cx.key == "DELETEICON") {
        std::string rest = cx.value;
        cx.st.currentGroup = NextField(rest);
        DeleteIcon(cx, cx.st.currentGroup, rest);
    } else if (cx.key == "ADDICON") {
        std::string value = cx.value;
        // Expansion comes before the split, so macros in the group name and the title count too.
        for (int i = 0; i < 3; ++i) ExpandMacros(value, cx.st.targetDir, cx.st.winDir);
        cx.value = value;
        cx.st.currentGroup = NextField(value);
        AddIcon(cx, cx.st.currentGroup, value);
    }
}

}  // namespace install
