#include "platform/framework/module.h"

namespace platform {

TModule &TModule::Program() {
    static TModule program;
    return program;
}

}  // namespace platform
