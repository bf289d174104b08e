#pragma once
// Runs a test in a fresh working directory of its own, with the repository's assets/ reachable from it,
// and goes back when the test ends. The program reads .env and writes its system log in the working
// directory, so no two tests may share one.
#include <filesystem>
#include <string>

namespace testsupport {

class TestDirectory {
public:
    explicit TestDirectory(bool withAssets = true);
    ~TestDirectory();
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    const std::filesystem::path& path() const { return _path; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;  // empty when missing

private:
    std::filesystem::path _previous;
    std::filesystem::path _path;
};

std::filesystem::path sourceDir();

}  // namespace testsupport
