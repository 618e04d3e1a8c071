#pragma once
// The four dialog templates, control by control.
#include "install/dialog_frame.h"

namespace install {

// Control ids the dialog procedures use.
enum : int {
    kInstallButton = 501,
    kOptionsButton = 502,
    kExitButton = 503,
    kSourceCombo = 101,
    kTargetCombo = 102,
    kComponentList = 101,
    kOkButton = 501,
    kIncludeAllButton = 502,
    kCancelButton = 503,
    kRemoveAllButton = 504,
    kTotalSizeText = 201,
    kFreeSpaceText = 202,
    kTargetEdit = 101,
    kSourceEdit = 102,
    kCopyCancelButton = 101,
    kReadingText = 201,
    kWritingText = 202,
    kComponentText = 203,
    kProgressBoxId = 204,
};

extern const DialogDef kInstallDlg;
extern const DialogDef kOptionDlg;
extern const DialogDef kPathDlg;
extern const DialogDef kCopyingDlg;

}  // namespace install
