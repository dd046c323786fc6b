#pragma once
// The game's save file in a data folder: where the save bridge keeps it, its tags as they stand
// on disk once every pending write has landed, and tags written to it before the game starts.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/SaveWriter.h"
#include "platform/savefile/SaveTags.h"
#include "platform/savefile/TaggedSaveFile.h"

namespace testing_support {

inline std::filesystem::path GameSaveFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "Dravo1" / "saveData.txt";
}

// Empty when there is no readable file.
inline platform::SaveTags StoredFileTags(const std::filesystem::path& dataFolder) {
    engine::SaveWriter::Drain();
    return platform::TaggedSaveFile(GameSaveFile(dataFolder)).Load().tags;
}

inline void WriteGameSaveFile(const std::filesystem::path& dataFolder, const platform::SaveTags& tags) {
    platform::TaggedSaveFile file(GameSaveFile(dataFolder));
    for (const auto& [tag, value] : tags.Entries()) file.Write(tag, value);
    ASSERT_TRUE(file.Commit().Ok());
}

}  // namespace testing_support
