/*
 * Starts a program with fork and execve and reads its standard output through a pipe. ReadLine
 * gathers the bytes in pending_ and hands them out a line at a time. WaitForExit, Running and the
 * destructor share ended_, which records that waitpid has already collected the child, so that it
 * is not waited for or signalled again.
 */
#include "e2e/child_process.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace e2e {

ChildProcess::ChildProcess(const std::vector<std::string> &argv, const std::vector<std::string> &env) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<std::string> envStrings;
    for (char **e = environ; *e != nullptr; ++e) envStrings.emplace_back(*e);
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    // These arrays point into argv and envStrings, so those strings must stay unchanged until
    // execve has run.
    std::vector<char *> args, envs;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string &e : envStrings) envs.push_back(const_cast<char *>(e.c_str()));
    envs.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The copy made by dup2 lacks the close-on-exec flag, so the new program keeps its
        // standard output while both original pipe ends close.
        dup2(fds[1], STDOUT_FILENO);
        execve(args[0], args.data(), envs.data());
        // Reached only when execve fails. _exit skips the exit handlers and buffered output that
        // fork copied from the parent.
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of the output.
    close(fds[1]);
    out_ = fds[0];
    pid_ = pid;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
}

bool ChildProcess::ReadLine(std::string &line, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto nl = pending_.find('\n');
        if (nl != std::string::npos) {
            line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (out_ < 0 || left.count() <= 0) return false;
        pollfd p{out_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check above.
        if (poll(&p, 1, int(left.count())) <= 0) continue;
        char buf[256];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        pending_.append(buf, size_t(n));
    }
}

bool ChildProcess::WaitForExit(int timeoutMs, int &exitCode) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!ended_) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            ended_ = true;
            // A child ended by a signal has no exit code: the result is false, though ended_ is
            // already set.
            if (!WIFEXITED(status)) return false;
            exitCode = WEXITSTATUS(status);
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool ChildProcess::Running() {
    if (ended_ || pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return false;
    }
    return true;
}

}  // namespace e2e
