#pragma once
// Checks a read resource file and writes it as C++: the template's tables and the
// control-definition resource's bytes, as the DialogResource dialog_resources::resource_<id>,
// which the program registers with the dialog kit.
#include "resource_file.h"

#include <string>

namespace rc {

// Throws Error for a file the kit could not use (unknown kind, help line too long, ...).
std::string EmitCpp(const DialogFile &file);

// The name of the DialogResource of template `id` in namespace dialog_resources.
std::string ResourceSymbol(int id);

}  // namespace rc
