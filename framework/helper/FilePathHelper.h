#pragma once
// Paths inside the application's data folder: the program's assets folder
// (engine::DataFolders::Assets()), which project-relative paths name "Assets".

#include <string>
#include <string_view>

namespace Vorn::Helper {

class FilePathHelper {
public:
    FilePathHelper() = delete;

    static constexpr std::string_view AssetsFolderName = "Assets";

    static std::string DataFolder();

    // "Assets/Resources/x.txt", "/Resources/x.txt" and "Resources/x.txt" all give the data
    // folder followed by "/Resources/x.txt".
    static std::string GetAbsolutePath(std::string_view relativePath);

    // The folder that holds the data folder, with its trailing separator.
    static std::string GetProjectRootFolder();

    // For a path inside the data folder: "Assets" followed by the rest of the path. The
    // separators are first made the data folder's own. Whether relativePath was set.
    static bool TryGetRelativePathFromAbsolute(std::string_view absolutePath, std::string& relativePath);
};

}  // namespace Vorn::Helper
