#pragma once
// Stand-ins for the tests of the installer's core: a scripted user at the message boxes, a
// Program Manager and a program starter that record what they are asked, and an end of program
// that unwinds to the test instead of ending it.
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "install/installer_state.h"
#include "install/run_cleanup.h"
#include "install/services.h"
#include "platform/dos/test_tree.h"

namespace install::testing {

struct ProgramEnd {
    int code;
};

struct ScriptedUser {
    std::vector<BoxRequest> shown;
    std::deque<BoxAnswer> answers;  // taken in order; when empty: OK, Yes, Retry by the buttons

    BoxAnswer Answer(const BoxRequest &r) {
        shown.push_back(r);
        if (!answers.empty()) {
            const BoxAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return r.buttons == BoxButtons::YesNo         ? BoxAnswer::Yes
               : r.buttons == BoxButtons::RetryCancel ? BoxAnswer::Retry
                                                      : BoxAnswer::Ok;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const BoxRequest &r : shown) t.push_back(r.caption + "|" + r.text);
        return t;
    }
};

// Program Manager as a list of group names; refuses what `refuse` holds.
struct RecordingProgman : ProgramManager {
    bool window = false, checked = false;
    int toggles = 0;
    std::vector<std::string> groups;
    std::vector<std::string> commands;
    std::set<std::string> refuse;
    bool WindowFound() override { return window; }
    bool OptionChecked() override { return checked; }
    void ToggleOption() override { ++toggles, checked = !checked; }
    bool Execute(const std::string &command) override {
        commands.push_back(command);
        if (refuse.count(command) != 0) return false;
        const std::string create = "[CreateGroup(\"";
        if (command.rfind(create, 0) == 0)
            groups.push_back(command.substr(create.size(), command.size() - create.size() - 3));
        return true;
    }
    std::optional<std::string> Request(const std::string &item) override {
        if (item != "GROUPS") return std::nullopt;
        std::string list;
        for (const std::string &g : groups) list += g + "\r\n";
        return list;
    }
};

struct RecordingStarter : ProgramStarter {
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        ShowMode mode;
    };
    std::vector<Start> starts;
    bool Start(const std::string &p, const std::vector<std::string> &a, ShowMode m) override {
        starts.push_back({p, a, m});
        return true;
    }
};

// Drives A: (media), C: and the state of a program started as A:\INSTALL.EXE with Windows in
// C:\WINDOWS\.
struct CoreRig {
    dos::testing::TestTree tree;
    dos::DriveTable drives;
    ScriptedUser user;
    RecordingProgman progman;
    RecordingStarter starter;
    Services sv;
    InstallerState st;
    RunCleanup cleanup;

    CoreRig() {
        drives.SetMedia({{tree.Dir("a"), "QUANT_1", true}});
        drives.Map('C', tree.Dir("c/WINDOWS") + "/..", "");
        sv.drives = &drives;
        sv.box = [this](const BoxRequest &r) { return user.Answer(r); };
        sv.endProgram = [](int code) { throw ProgramEnd{code}; };
        sv.progman = &progman;
        sv.starter = &starter;
        st.ownDir = "A:\\";
        st.ownName = "INSTALL";
        st.winDir = "C:\\WINDOWS\\";
        st.targetDrive = "C:";
        st.sourceDrive = "A:";
        st.sourceDir = "\\";
        st.ddeReady = true;
    }
    std::string A(const std::string &rel) const { return tree / ("a/" + rel); }
    std::string C(const std::string &rel) const { return tree / ("c/" + rel); }
    void Script(const std::string &text) const { tree.Put("a/INSTALL.INI", text); }
    std::string Log() const { return dos::testing::TestTree::Read(C("WINDOWS/INSTALL.LOG")); }
};

}  // namespace install::testing
