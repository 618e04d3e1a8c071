/*
 * Handles the script keys that concern message boxes. HandleBoxKey picks a handler by the key and
 * the caller's mask; the handler logs the raw value and splits it into fields. Results go back
 * through the context: No to a yes/no box changes the reader's state, a cancelled disk prompt sets
 * the abort flag, and ABORTBOX shows nothing but stores its texts.
 */
#include "install/box_keys.h"

#include <algorithm>

#include "install/script_text.h"
#include "platform/dos/dos_files.h"

namespace install {
namespace {

struct CaptionAndText {
    std::string caption;
    std::string text;
};

// Works on its own copy because NextField changes it: what remains after the caption is the text.
CaptionAndText Split(std::string rest) {
    std::string caption = NextField(rest);
    return {caption, rest};
}

void OkBoxKey(ReaderContext &cx) {
    cx.Log("OKBOX=" + cx.value);
    const CaptionAndText f = Split(cx.value);
    cx.Box({f.caption, f.text, BoxButtons::Ok, BoxIcon::Information, true, false});
}

void YesNoBoxKey(ReaderContext &cx) {
    cx.Log("YESNOBOX=" + cx.value);
    const CaptionAndText f = Split(cx.value);
    if (cx.Box({f.caption, f.text, BoxButtons::YesNo, BoxIcon::Question, true, false}) == BoxAnswer::No)
        cx.state = kSkipState;
}

void AbortBoxKey(ReaderContext &cx) {
    cx.Log("ABORTBOX=" + cx.value);
    const CaptionAndText f = Split(cx.value);
    cx.st.abortCaption = f.caption;
    cx.st.abortText = f.text;
}

}  // namespace

std::string GetVolumeLabel(const ReaderContext &cx) {
    // No disk in the drive is no match, and the prompt goes on: it does not end the program.
    if (cx.st.sourceDrive.empty() || !cx.sv.drives->Ready(cx.st.sourceDrive[0])) return {};
    cx.Pump();
    const std::optional<dos::DosPath> root = dos::ParsePath("\\*.*", cx.st.sourceDrive[0], true);
    const auto found = dos::FindFiles(*cx.sv.drives, *root, dos::attr::kVolume);
    if (found.empty()) return {};
    std::string label = found.front().name;
    // A directory entry holds a label in 8.3 form: INSTALLDISK is found as INSTALLD.ISK, so the
    // dot must go before labels are compared.
    label.erase(std::remove(label.begin(), label.end(), '.'), label.end());
    return label;
}

void DiskBoxKey(ReaderContext &cx) {
    cx.Log("DISKBOX=" + cx.value);
    std::string rest = cx.value;
    const std::string label = NextField(rest);
    const std::string caption = NextField(rest);
    const std::string &text = rest;
    cx.Box({caption, text, BoxButtons::Ok, BoxIcon::Information, true, false});
    // Starts as Retry so that the right disk on the first check leaves the loop without an abort.
    BoxAnswer answer = BoxAnswer::Retry;
    for (;;) {
        // The label is read again after each answer: a match ends the loop after Retry, and any
        // other answer ends it whatever the label.
        if (GetVolumeLabel(cx) == label || answer != BoxAnswer::Retry) break;
        answer = cx.Box({caption, text, BoxButtons::RetryCancel, BoxIcon::Information, true, false});
        // Retry swaps in the next disk of the media, as an emulator's disk-swap key does.
        if (answer == BoxAnswer::Retry) cx.sv.drives->NextDisk();
    }
    if (answer != BoxAnswer::Retry) cx.st.abort = true;
}

// A key outside `allowed` returns false just as an unknown one does, and nothing is logged or
// shown for it.
bool HandleBoxKey(ReaderContext &cx, unsigned allowed) {
    if ((allowed & kOkBoxKey) && cx.key == "OKBOX")
        OkBoxKey(cx);
    else if ((allowed & kYesNoBoxKey) && cx.key == "YESNOBOX")
        YesNoBoxKey(cx);
    else if ((allowed & kAbortBoxKey) && cx.key == "ABORTBOX")
        AbortBoxKey(cx);
    else if ((allowed & kDiskBoxKey) && cx.key == "DISKBOX")
        DiskBoxKey(cx);
    else
        return false;
    return true;
}

}  // namespace install
