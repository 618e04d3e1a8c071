#pragma once
// The message-box keys of the script: OKBOX, YESNOBOX, ABORTBOX and the disk prompt DISKBOX.
#include <string>

#include "install/reader_context.h"

namespace install {

enum BoxKeySet : unsigned {
    kOkBoxKey = 1,
    kYesNoBoxKey = 2,
    kAbortBoxKey = 4,
    kDiskBoxKey = 8,
};

// Carries out the current key when it is one of the box keys the section allows; false otherwise.
bool HandleBoxKey(ReaderContext &cx, unsigned allowed);

// The volume label of the source drive without dots; empty when no disk is in it.
std::string GetVolumeLabel(const ReaderContext &cx);

void DiskBoxKey(ReaderContext &cx);

}  // namespace install
