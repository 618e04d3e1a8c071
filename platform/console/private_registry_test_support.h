// Tests register their windows in a registry directory of their own, so no other program's test that
// looks up the same caption can find (and close) them, nor they its windows.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::console::testing {

class PrivateRegistry : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/console_test_runtimeXXXXXX";
        if (const char *dir = mkdtemp(pattern)) {
            dir_ = dir;
            setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        }
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

private:
    std::string dir_;
};

}  // namespace platform::console::testing
