/*
 * Applies one script line, held in cx.key and cx.value, to the installer state or the disk, with
 * one function for each kind of section. Each function first offers the line to HandleBoxKey with
 * the box keys its section allows, and goes on only if that declines. The component sizes summed
 * here become the total against which the copying dialog measures its progress.
 */
#include "install/control_keys.h"

#include <cstdio>

#include "install/box_keys.h"
#include "install/script_text.h"
#include "platform/dos/dos_files.h"

namespace install {

void ControlKey(ReaderContext &cx) {
    if (HandleBoxKey(cx, kOkBoxKey | kDiskBoxKey | kAbortBoxKey | kYesNoBoxKey)) return;
    InstallerState &st = cx.st;
    if (cx.key == "INSTALLCAPTION")
        st.installCaption = cx.value;
    else if (cx.key == "OPTIONSCAPTION")
        st.optionsCaption = cx.value;
    else if (cx.key == "COPYINGCAPTION")
        st.copyingCaption = cx.value;
    else if (cx.key == "MAINCAPTION")
        st.mainCaption = cx.value;
    else if (cx.key == "PATHCAPTION")
        st.pathCaption = cx.value;
    else if (cx.key == "PATH") {
        std::string dir = cx.value;
        NormalizeDir(dir);
        // The length is checked after normalizing and before anything is stored, so a path that is
        // too long leaves both pathGiven and the earlier target directory as they were.
        if (dir.size() > kDirChars) return;  // does not fit the target directory: the line is ignored
        st.pathGiven = true;
        st.targetDir = UpperStr(dir);
    } else if (cx.key == "SCREEN") {
        // The words are searched for as substrings in upper case, so their order, separators and
        // case do not matter. Each one only switches something one way; no word here switches it
        // back.
        const std::string words = UpperStr(cx.value);
        if (words.find("NODITHER") != std::string::npos) st.useGradient = false;
        if (words.find("NOBITMAP") != std::string::npos) st.usePicture = false;
        if (words.find("NODIALOG") != std::string::npos) st.useDialogs = false;
        if (words.find("NOBACKGROUND") != std::string::npos) st.hideMainWindow = true;
    }
}

void ComponentKey(ReaderContext &cx) {
    if (HandleBoxKey(cx, kYesNoBoxKey | kOkBoxKey | kDiskBoxKey)) return;
    const std::optional<std::int32_t> n = ConvertInteger(cx.key);
    if (!n || *n > kComponentCount || cx.value.empty()) return;
    // The table has 20 records: further component lines are ignored.
    if (cx.st.componentIndex >= kComponentCount) return;
    // The index is raised before use, so it names the record filled last and can reach
    // kComponentCount itself. The script's own number is kept apart in rec.number: two lines with
    // the same number take two records, and both count in the total.
    ComponentRec &rec = cx.st.components[static_cast<std::size_t>(++cx.st.componentIndex)];
    const LeadingNumber size = ParseLeadingNumber(cx.value);
    rec.size = size.size;
    rec.number = *n;
    rec.name = ComponentName(size.rest);
    rec.selected = true;
    cx.st.totalBytes += rec.size;
    char sizeText[32];
    std::snprintf(sizeText, sizeof sizeText, "%8lld", static_cast<long long>(rec.size));
    cx.Log("Size = " + std::string(sizeText) + " Name = " + rec.name);
}

void DirectoryKey(ReaderContext &cx) {
    if (HandleBoxKey(cx, kOkBoxKey | kDiskBoxKey | kYesNoBoxKey)) return;
    if (cx.key != "MKDIR") return;
    std::string dir = cx.value;
    ExpandMacros(dir, cx.st.targetDir, cx.st.winDir);
    if (!dir.empty() && dir.back() == '\\') dir.pop_back();
    const std::string path = cx.st.targetDrive + dir;
    const std::optional<dos::DosPath> p = cx.Parse(path);
    // An unparsable path becomes kPathNotFound, so the kAccessDenied test below reads *p only when
    // there is a parsed path.
    const int result = p ? dos::MakeDirectory(*cx.sv.drives, *p) : dos::kPathNotFound;
    // "Access denied" is success only for a directory that is there: a file of its name is none.
    if (result == dos::kOk || (result == dos::kAccessDenied && dos::IsDirectory(*cx.sv.drives, *p))) {
        cx.Log("MkDir = " + path);
        return;
    }
    FileErrorBox(cx, path, "Could not create directory");
}

}  // namespace install
