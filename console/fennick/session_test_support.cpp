#include "session_test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

extern char **environ;

namespace fennick::testing {

namespace {
constexpr std::size_t kOutputCap = 16u << 20;
}

Workdir::Workdir(const std::map<std::string, std::string> &files) {
  std::string pattern = (std::filesystem::temp_directory_path() / "fennick-session-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  dir_ = pattern;
  for (const auto &[name, content] : files) std::ofstream(dir_ / name) << content;
}

Workdir::~Workdir() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

SessionResult runsession(const std::string &input, const Workdir &dir, int timeoutSeconds) {
  SessionResult result;
  // The input lies outside the working directory so the program can't see it as a data file.
  Workdir inputDir({{"input", input}});
  const std::string inputPath = (inputDir.path() / "input").string();

  int out[2];
  if (pipe(out) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());

  std::vector<std::string> env{"QUANTARA_CONSOLE=streams"};
  for (char **e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("QUANTARA_", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0 ||
        entry.rfind("WAYLAND_DISPLAY=", 0) == 0)
      continue;
    env.push_back(entry);
  }
  std::vector<char *> envp;
  for (auto &entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = FENNICK_PROGRAM;
  char *argv[] = {program.data(), nullptr};

  pid_t pid;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return result;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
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
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

std::string missinginorder(const std::string &text, const std::vector<std::string> &fragments) {
  std::size_t at = 0;
  for (const auto &fragment : fragments) {
    const std::size_t found = text.find(fragment, at);
    if (found == std::string::npos) return fragment;
    at = found + fragment.size();
  }
  return {};
}

}  // namespace fennick::testing
