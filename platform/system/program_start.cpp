#include "platform/system/program_start.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {
namespace {

constexpr const char *kShowVariable = "QUANTARA_SHOWCMD";

std::vector<std::string> SplitWords(const std::string &line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string DropExe(std::string name) {
    constexpr std::string_view exe = ".exe";
    if (name.size() > exe.size() && strcasecmp(name.c_str() + name.size() - exe.size(), exe.data()) == 0)
        name.resize(name.size() - exe.size());
    return name;
}

bool Executable(const std::string &path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

std::string OwnDirectory() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

std::vector<std::string> SearchDirectories() {
    std::vector<std::string> dirs;
    if (std::string own = OwnDirectory(); !own.empty()) dirs.push_back(own);
    const char *path = std::getenv("PATH");
    std::string rest = path ? path : "";
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t colon = rest.find(':', start);
        const std::string dir = rest.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Empty, "." and other relative entries would mean the current directory.
        if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return dirs;
}

std::vector<std::string> ChildEnvironment(ShowCommand show) {
    std::vector<std::string> env;
    const std::string prefix = std::string(kShowVariable) + "=";
    for (char **e = environ; e && *e; ++e)
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) env.emplace_back(*e);
    env.push_back(prefix + (show == ShowCommand::Maximized   ? "maximized"
                            : show == ShowCommand::Minimized ? "minimized"
                                                             : "normal"));
    return env;
}

std::vector<char *> Pointers(std::vector<std::string> &strings) {
    std::vector<char *> p;
    for (std::string &s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

std::string FindProgram(const std::string &name) {
    const std::string base = DropExe(name);
    if (base.empty()) return {};
    if (base.find('/') != std::string::npos) return base[0] == '/' && Executable(base) ? base : std::string();
    for (const std::string &dir : SearchDirectories()) {
        const std::string candidate = (dir == "/" ? dir : dir + "/") + base;
        if (Executable(candidate)) return candidate;
    }
    return {};
}

static bool Spawn(const std::string &path, std::vector<std::string> args, ShowCommand show);

bool StartProgram(const std::string &commandLine, ShowCommand show) {
    std::vector<std::string> args = SplitWords(commandLine);
    if (args.empty()) return false;
    const std::string path = FindProgram(args[0]);
    if (path.empty()) return false;
    args[0] = DropExe(args[0]);
    return Spawn(path, std::move(args), show);
}

bool StartProgramFile(const std::string &path, const std::vector<std::string> &arguments, ShowCommand show) {
    if (path.empty() || path[0] != '/' || !Executable(path)) return false;
    std::vector<std::string> args{path};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return Spawn(path, std::move(args), show);
}

static bool Spawn(const std::string &path, std::vector<std::string> args, ShowCommand show) {
    std::vector<std::string> env = ChildEnvironment(show);
    // Everything the children need is built before forking: after fork only async-signal-safe calls.
    std::vector<char *> argv = Pointers(args);
    std::vector<char *> envp = Pointers(env);

    int report[2];  // the grandchild writes errno here when exec fails; closes on exec success
    if (pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t middle = fork();
    if (middle < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (middle == 0) {
        // The middle child ends at once, so the program is adopted by init and never left a zombie.
        close(report[0]);
        const pid_t program = fork();
        if (program == 0) {
            setsid();
            const int null = open("/dev/null", O_RDONLY);
            if (null >= 0 && null != 0) {
                dup2(null, 0);
                close(null);
            }
            execve(path.c_str(), argv.data(), envp.data());
            const int err = errno;
            ssize_t ignored = write(report[1], &err, sizeof err);
            (void)ignored;
            _exit(127);
        }
        if (program < 0) {
            const int err = errno;
            ssize_t ignored = write(report[1], &err, sizeof err);
            (void)ignored;
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return n == 0;  // end of file: the exec closed the pipe
}

}  // namespace platform
