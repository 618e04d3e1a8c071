/*
 * Starts a program with its input from a temporary file, its output into a pipe and its error
 * output dropped, then collects the output until it ends or a limit is hit. The environment is
 * rebuilt for the child so that it picks plain streams. The parent alone keeps time: it kills a
 * run that goes over a limit, and reaps the child before the input file is removed.
 */
#include "platform/console/piped_session_test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char **environ;

namespace platform::console::testing {

namespace {

// 16 MiB. It is tested after a block is appended, so the output kept may exceed it by less than
// one buffer.
constexpr std::size_t kOutputCap = 16u << 20;

// The input as a file, removed with the object.
class InputFile {
public:
    explicit InputFile(const std::string &input) {
        // mkstemp replaces the X's in place, so path_ then holds the real name.
        path_ = (std::filesystem::temp_directory_path() / "console-input-XXXXXX").string();
        int fd = mkstemp(path_.data());
        if (fd < 0) std::abort();
        // write may take only part of the data, so it goes on from where the last call stopped.
        for (std::size_t at = 0; at < input.size();) {
            ssize_t n = write(fd, input.data() + at, input.size() - at);
            if (n <= 0) std::abort();
            at += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    ~InputFile() { unlink(path_.c_str()); }
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// This environment without a display and without the run time's own settings, plus plain streams.
std::vector<std::string> streamsEnvironment() {
    std::vector<std::string> env{"QUANTARA_CONSOLE=streams"};
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        // rfind at position 0 tests for a prefix. Inherited settings must go, or a second
        // QUANTARA_CONSOLE could contradict the one set above.
        if (entry.rfind("QUANTARA_", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0 ||
            entry.rfind("WAYLAND_DISPLAY=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    return env;
}

}  // namespace

PipedRun RunPiped(const std::string &program,
                  const std::string &input,
                  const std::filesystem::path &workdir,
                  int timeoutSeconds) {
    PipedRun result;
    InputFile in(input);
    int out[2];
    // A failed pipe or spawn gives the default result: no output, exit code -1, not stopped.
    if (pipe(out) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // The actions run in the order they were added. After this one, a relative program path is
    // looked up from workdir.
    posix_spawn_file_actions_addchdir_np(&actions, workdir.c_str());

    std::vector<std::string> env = streamsEnvironment();
    std::vector<char *> envp;
    // These pointers lead into the strings of env, which must stay unchanged until the spawn.
    for (auto &entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char *argv[] = {path.data(), nullptr};

    pid_t pid;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read would never report the end of the output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    char buffer[65536];
    for (;;) {
        // Worked out anew in each round, so the limit covers the whole run and not each wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            result.stopped = true;
            break;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(got));
        if (result.output.size() > kOutputCap) {
            result.stopped = true;
            break;
        }
    }
    close(out[0]);
    if (result.stopped) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal, as after the kill above, keeps the exit code -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace platform::console::testing
