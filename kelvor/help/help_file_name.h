#pragma once
// The name of the calculator's help file, which every dialog's Help and the Help menu open.

namespace kelvor::help {

inline constexpr const char *kHelpFile = "dist.hlp";

}  // namespace kelvor::help
