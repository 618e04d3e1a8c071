/*
 * Gives a test its own temporary folder, made by the constructor and deleted with its contents by
 * the destructor. Paths are built with operator/ relative to that folder, while Read and Exists
 * are static and take full paths.
 */
#pragma once
// A host folder of the tests' own, removed at the end, with helpers to lay files into it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace dos::testing {

class TestTree {
public:
    TestTree() {
        // mkdtemp replaces the X's in place, so it needs a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "dostree.XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
    }
    ~TestTree() {
        // With an error code remove_all reports a failure without throwing a filesystem error out
        // of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TestTree(const TestTree &) = delete;
    TestTree &operator=(const TestTree &) = delete;

    const std::string &Root() const { return root_; }
    std::string operator/(std::string_view rel) const { return root_ + "/" + std::string(rel); }

    std::string Put(std::string_view rel, std::string_view data) const {
        const std::filesystem::path p = *this / rel;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream is closed at the end of this statement, so the data is written out
        // before the path is returned.
        std::ofstream(p, std::ios::binary) << data;
        return p.string();
    }
    std::string Dir(std::string_view rel) const {
        std::filesystem::create_directories(*this / rel);
        return *this / rel;
    }
    static std::string Read(const std::string &path) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool Exists(const std::string &path) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link still exists.
        return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    }

private:
    std::string root_;
};

}  // namespace dos::testing
