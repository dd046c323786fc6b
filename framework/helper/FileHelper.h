#pragma once
// Digests of files on disk.

#include <filesystem>
#include <optional>
#include <string>

namespace Vorn::Helper {

class FileHelper {
public:
    FileHelper() = delete;

    // The MD5 digest of the file's bytes as 32 lower-case hex digits. A file that cannot be
    // read gives nullopt, with the reason in `error` when asked for.
    static std::optional<std::string> CalculateMD5(const std::filesystem::path& filePath, std::string* error = nullptr);
};

}  // namespace Vorn::Helper
