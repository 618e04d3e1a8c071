#pragma once
// What the script's interpreter needs of the world around it, each behind a small interface so
// that a test can put a recording stand-in in its place.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/drive_table.h"

namespace install {

enum class BoxButtons { Ok, YesNo, RetryCancel };
enum class BoxIcon { None, Information, Exclamation, Question };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry };

struct BoxRequest {
    std::string caption;
    std::string text;
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    bool systemModal = false;
    bool owned = false;  // owned by the reader's owner window rather than by none
};

// The window the reader works for: the copying dialog in the main pass, none in the pre-pass.
class Owner {
public:
    virtual ~Owner() = default;
    virtual void SetItemText(int id, const std::string &text) = 0;
    virtual void ShowProgress() = 0;  // command 601
    virtual void PumpMessages() = 0;
};

// Program Manager: its window with the check item 201, and its command service.
class ProgramManager {
public:
    virtual ~ProgramManager() = default;
    virtual bool WindowFound() = 0;
    virtual bool OptionChecked() = 0;
    virtual void ToggleOption() = 0;  // command 201
    // One conversation each: false when no connection is made or the command is refused.
    virtual bool Execute(const std::string &command) = 0;
    virtual std::optional<std::string> Request(const std::string &item) = 0;
};

enum class ShowMode { Normal, Minimized, Maximized };

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the host program with its arguments and returns at once; true when it runs.
    virtual bool Start(const std::string &hostProgram, const std::vector<std::string> &arguments, ShowMode mode) = 0;
};

struct Services {
    dos::DriveTable *drives = nullptr;
    std::function<BoxAnswer(const BoxRequest &)> box;
    // Ends the program with the exit code; never returns.
    std::function<void(int code)> endProgram;
    ProgramManager *progman = nullptr;
    ProgramStarter *starter = nullptr;
    std::function<void()> beginWait = [] {};
    std::function<void()> endWait = [] {};
};

}  // namespace install
