#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it, and with
// the device's folder beside it when a test used it as a data folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "forge-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (path.empty()) return;
        std::filesystem::remove_all(path, ec);
        std::filesystem::remove_all(std::filesystem::path(path) += "-backend", ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace testing_support
