#pragma once
// The installer run whole, in this process: media folders, drives, a scripted user at the boxes
// and the dialogs, the desktop menus in folders of the test, the program starts recorded.
#include <QApplication>
#include <QPushButton>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "install/core_test_support.h"
#include "install/dialog_templates.h"
#include "install/installer_app.h"

namespace install::testing {

namespace fs = std::filesystem;

struct InstallRun {
    dos::testing::TestTree tree;
    ScriptedUser user;
    RecordingStarter starter;
    std::vector<std::string> dialogs;  // names of the dialogs shown, in order
    // What the user does in each dialog, by its name and how often it came before; the default
    // presses Install, OK, OK and nothing in the copying dialog.
    std::function<void(InstallerDialog &, int)> inDialog = [](InstallerDialog &d, int) { Default(d); };
    std::function<BoxAnswer(const BoxRequest &)> atBox;  // empty: the scripted user's answers
    Installer *current = nullptr;
    ProgramManager *progman = nullptr;  // null: the desktop menus under xdg/

    InstallRun() {
        tree.Dir("a1");
        tree.Dir("c/WINDOWS");
        tree.Dir("d");
        tree.Dir("xdg/data");
        tree.Dir("xdg/config");
    }

    static void Default(InstallerDialog &d) {
        const std::string name = d.Name();
        if (name == "ZVKInstallDlg")
            d.Get<QPushButton>(kInstallButton)->click();
        else if (name == "ZVKOptionDlg" || name == "ZVKPathDlg")
            d.Get<QPushButton>(kOkButton)->click();
    }

    std::string A(const std::string &rel) const { return tree / ("a1/" + rel); }
    std::string C(const std::string &rel) const { return tree / ("c/" + rel); }
    std::string Xdg() const { return tree / "xdg"; }

    // Runs the installer with the arguments, then the media (disk 1 in a1/, labelled QUANT_1, by
    // default) and the drives C: and D:; the exit code.
    int Run(const std::vector<std::string> &extra, const std::vector<std::string> &media = {}) {
        std::vector<std::string> args{"install"};
        args.insert(args.end(), extra.begin(), extra.end());
        for (const std::string &m : media.empty() ? std::vector<std::string>{A("") + "=QUANT_1"} : media)
            args.insert(args.end(), {"--media", m});
        args.insert(args.end(), {"--drive", "C=" + (tree / "c"), "--drive", "D=" + (tree / "d")});
        const CommandLine cl = std::get<CommandLine>(ParseCommandLine(args));
        Environment env;
        env.box = [this](const BoxRequest &r) { return atBox ? (user.shown.push_back(r), atBox(r)) : user.Answer(r); };
        env.starter = &starter;
        env.progman = progman;
        env.endProgram = [](int code) { throw ProgramEnd{code}; };
        env.menus = dos::MenuFolders{Xdg() + "/data", Xdg() + "/config"};
        Installer in;
        current = &in;
        if (const auto error = SetUp(cl, env, in)) {
            ADD_FAILURE() << *error;
            return -1;
        }
        std::map<std::string, int> counts;
        SetDialogUserForTesting([this, &counts](InstallerDialog &d) {
            dialogs.push_back(d.Name());
            inDialog(d, counts[d.Name()]++);
        });
        struct Reset {
            InstallRun *run;
            ~Reset() {
                SetDialogUserForTesting(nullptr);
                run->current = nullptr;
            }
        } reset{this};
        return install::Run(cl, env, in);
    }

    // Every file under the folder, by its path from there, with its bytes.
    static std::map<std::string, std::string> Files(const std::string &root) {
        std::map<std::string, std::string> files;
        for (const auto &e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file())
                files[fs::relative(e.path(), root).string()] = dos::testing::TestTree::Read(e.path().string());
        return files;
    }
};

}  // namespace install::testing
