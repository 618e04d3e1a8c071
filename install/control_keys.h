#pragma once
// The keys of [CONTROL], [COMPONENTS] and [DIRECTORIES].
#include "install/reader_context.h"

namespace install {

constexpr std::size_t kDirChars = 79;

void ControlKey(ReaderContext &cx);
void ComponentKey(ReaderContext &cx);
void DirectoryKey(ReaderContext &cx);

}  // namespace install
