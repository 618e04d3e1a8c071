// The installer program: its command line is checked before any window.
#include <QApplication>
#include <cstdio>

#include "install/installer_app.h"

// Parses and sets up before Qt starts, so either failure prints to stderr and returns 2 without a
// window.
int main(int argc, char *argv[]) {
    const std::vector<std::string> args(argv, argv + argc);
    const auto parsed = install::ParseCommandLine(args);
    if (const auto *error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "install: %s\n", error->c_str());
        return 2;
    }
    const install::CommandLine &cl = std::get<install::CommandLine>(parsed);
    install::Environment env;
    install::Installer in;
    if (const std::optional<std::string> error = install::SetUp(cl, env, in)) {
        std::fprintf(stderr, "install: %s\n", error->c_str());
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Closing a dialog over a hidden main window must not end the loop; MainWindow's destructor
    // does that.
    app.setQuitOnLastWindowClosed(false);
    return install::Run(cl, env, in);
}
