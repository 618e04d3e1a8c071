#pragma once
// The directory dialog's checks of the typed folders. Typed folders are not trusted: a name
// with a character DOS refuses (a '+' too, so no macro comes back in) is no usable folder.
#include <string>

#include "install/reader_context.h"

namespace install {

// The target folder exists as a folder or is made (one level); otherwise its box.
bool CheckTargetDir(ReaderContext &cx, const std::string &dir);
// The source folder exists as a folder; otherwise its box.
bool CheckSourceDir(ReaderContext &cx, const std::string &dir);

}  // namespace install
