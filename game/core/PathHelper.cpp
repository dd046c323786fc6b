#include "game/core/PathHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "framework/helper/FilePathHelper.h"

void PathHelper::LoadPath() {
    const std::string dataFolder = Vorn::Helper::FilePathHelper::DataFolder();
    if (engine::PlayerPrefs::HasKey(SavedDataPathKey)) {
        const std::string stored = engine::PlayerPrefs::GetString(SavedDataPathKey);
        // An empty folder is left as the player's data has it.
        if (stored.empty() || stored == dataFolder) return;
    }
    engine::PlayerPrefs::SetString(SavedDataPathKey, dataFolder);
}
