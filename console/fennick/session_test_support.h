// Runs the fennick program on a scripted input through the plain-streams console and gives back
// what it printed and how it ended. A run that does not end in time, or prints without end, is
// stopped and marked.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fennick::testing {

struct SessionResult {
    std::string output;
    int exitCode = -1;
    bool stopped = false;  // ran too long or printed too much
};

// A fresh directory holding the given files (name -> content); removed with the object.
class Workdir {
public:
    explicit Workdir(const std::map<std::string, std::string> &files = {});
    ~Workdir();
    Workdir(const Workdir &) = delete;
    Workdir &operator=(const Workdir &) = delete;
    const std::filesystem::path &path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

SessionResult runsession(const std::string &input, const Workdir &dir, int timeoutSeconds = 60);

// Whether the fragments appear in the text in this order; names the first one missing.
std::string missinginorder(const std::string &text, const std::vector<std::string> &fragments);

}  // namespace fennick::testing
