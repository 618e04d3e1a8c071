#pragma once
// Program Manager on this desktop: no window of that title exists, so its option is never
// switched; its group commands go to the desktop's menus.
#include "install/services.h"
#include "platform/dos/desktop_progman.h"

namespace install {

class DesktopProgramManager : public ProgramManager {
public:
    DesktopProgramManager(const dos::DriveTable &drives, dos::MenuFolders folders)
        : menus_(drives, std::move(folders)) {}
    bool WindowFound() override { return false; }
    bool OptionChecked() override { return false; }
    void ToggleOption() override {}
    bool Execute(const std::string &command) override { return menus_.Execute(command); }
    std::optional<std::string> Request(const std::string &item) override {
        if (item != "GROUPS") return std::nullopt;
        return menus_.Groups();
    }

private:
    dos::DesktopProgman menus_;
};

}  // namespace install
