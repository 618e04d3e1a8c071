#pragma once
// The module a window takes its resources from. Every resource of this program is
// linked into it, so the only module is the program's own; a null module means it too.

namespace platform {

class TModule {
public:
    static TModule &Program();
};

}  // namespace platform
