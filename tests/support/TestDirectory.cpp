/*
 * Makes a unique folder under the system's temporary directory, optionally links the source tree's
 * assets into it, and makes it the working directory until the object is destroyed.
 */
#include "support/TestDirectory.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

std::filesystem::path sourceDir() { return VX_SOURCE_DIR; }

TestDirectory::TestDirectory(bool withAssets) : _previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vx-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, so pattern then holds the
    // folder's path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a test directory");
    }
    _path = pattern;
    if (withAssets) {
        std::filesystem::create_directory_symlink(sourceDir() / "assets", _path / "assets");
    }
    std::filesystem::current_path(_path);
}

TestDirectory::~TestDirectory() {
    // The error_code overloads keep a failure here from throwing out of the destructor. The
    // working directory is restored before the folder is removed.
    std::error_code ignored;
    std::filesystem::current_path(_previous, ignored);
    std::filesystem::remove_all(_path, ignored);
}

void TestDirectory::write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << content;
}

std::string TestDirectory::read(const std::string& name) const {
    std::ifstream in(_path / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace testsupport
