#pragma once
// Checks a read resource file and writes it as C++: the template's tables and the
// control-definition resource's bytes, registered with the dialog kit at start-up.
#include "resource_file.h"

#include <string>

namespace rc {

// Throws Error for a file the kit could not use (unknown kind, help line too long, ...).
std::string EmitCpp(const DialogFile &file);

} // namespace rc
