#pragma once
// The installer's state: one instance for the whole run, read and written by every piece of it.
// Texts are the script's own bytes (Windows code page 1252); they are converted only where they
// leave the installer (the screen, the desktop menu files).
#include <array>
#include <cstdint>
#include <string>

namespace install {

constexpr int kComponentCount = 20;

struct ComponentRec {
    int number = 0;  // 0: installed like the others but not listed in the option dialog
    std::string name;
    bool selected = false;
    std::int64_t size = 0;
};

struct InstallerState {
    std::string ownDir;       // "A:\", with drive letter upper-cased and trailing backslash
    std::string ownName;      // "INSTALL"
    std::string winDir;       // "C:\WINDOWS\"
    std::string targetDrive;  // "C:"
    std::string sourceDrive;  // "A:"
    std::string targetDir;    // in NormalizeDir form: "\APP\" or the root form "\\"
    std::string sourceDir;    // "\" or "\DISK1\"
    bool logging = false;
    bool useGradient = true;
    bool usePicture = true;
    bool useDialogs = true;
    bool hideMainWindow = false;
    bool pathGiven = false;
    int dialogState = 2;
    bool progmanOptionSwitched = false;
    bool ddeReady = false;
    bool prePass = false;

    std::array<ComponentRec, kComponentCount + 1> components{};  // index 1 to 20
    int componentIndex = 0;
    // Sums that may pass 2^31: kept in 64 bits.
    std::int64_t totalBytes = 0;
    std::int64_t bytesCopied = 0;
    std::string currentGroup;
    std::string installCaption = "ZVK Install";
    std::string optionsCaption = "ZVK Options";
    std::string copyingCaption = "ZVK Install Activity";
    std::string mainCaption = "ZVK-Setup Installation Program";
    std::string pathCaption = "ZVK-Setup Directory Paths";
    std::string abortCaption = "ZVK-Setup Installation Aborted";
    std::string abortText = "Do not use partly installed ZVK-Setup...";

    bool abort = false;
    bool running = false;

    std::string ScriptPath() const { return ownDir + ownName + ".INI"; }
    std::string WorkingCopyPath() const { return winDir + ownName + ".INI"; }
    std::string LogPath() const { return winDir + ownName + ".LOG"; }
    std::string PicturePath() const { return ownDir + ownName + ".BMP"; }
};

}  // namespace install
