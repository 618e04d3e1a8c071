#pragma once
// Programs of WINEXEC started on the host: no shell, a session of their own, never a zombie.
#include "install/services.h"
#include "platform/system/program_start.h"

namespace install {

class HostProgramStarter : public ProgramStarter {
public:
    bool Start(const std::string &program, const std::vector<std::string> &arguments, ShowMode mode) override {
        const platform::ShowCommand show = mode == ShowMode::Minimized   ? platform::ShowCommand::Minimized
                                           : mode == ShowMode::Maximized ? platform::ShowCommand::Maximized
                                                                         : platform::ShowCommand::Normal;
        return platform::StartProgramFile(program, arguments, show);
    }
};

}  // namespace install
