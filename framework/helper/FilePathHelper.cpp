#include "framework/helper/FilePathHelper.h"

#include <algorithm>

#include "engine/storage/DataFolders.h"

namespace Vorn::Helper {

std::string FilePathHelper::DataFolder() { return engine::DataFolders::Assets().string(); }

std::string FilePathHelper::GetAbsolutePath(std::string_view relativePath) {
    if (relativePath.starts_with(AssetsFolderName)) relativePath.remove_prefix(AssetsFolderName.size());
    std::string absolute = DataFolder();
    if (!relativePath.starts_with('/')) absolute.push_back('/');
    absolute.append(relativePath);
    return absolute;
}

std::string FilePathHelper::GetProjectRootFolder() {
    // The data folder's last part is cut off by the length of "Assets"; a shorter path is kept.
    std::string folder = DataFolder();
    if (folder.size() >= AssetsFolderName.size()) folder.resize(folder.size() - AssetsFolderName.size());
    return folder;
}

bool FilePathHelper::TryGetRelativePathFromAbsolute(std::string_view absolutePath, std::string& relativePath) {
    relativePath.clear();
    const std::string dataFolder = DataFolder();
    const bool usesBackslashes = dataFolder.find('\\') != std::string::npos;
    std::string path(absolutePath);
    if (usesBackslashes)
        std::replace(path.begin(), path.end(), '/', '\\');
    else
        std::replace(path.begin(), path.end(), '\\', '/');

    if (!path.starts_with(dataFolder)) return false;
    std::string_view rest = std::string_view(path).substr(dataFolder.size());
    // A sibling such as "assets-old" shares the prefix but lies outside the folder.
    if (!rest.empty() && rest.front() != '/' && rest.front() != '\\') return false;
    relativePath = std::string(AssetsFolderName) + std::string(rest);
    return true;
}

}  // namespace Vorn::Helper
