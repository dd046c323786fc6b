#pragma once
// Fixture for the save bridge: a fresh runtime over a scratch data folder with the game scene
// loaded, the save file's tags read straight from disk, and a restart over the same folder.

#include <filesystem>
#include <memory>

#include "engine/storage/DataFolders.h"
#include "platform/savefile/SaveTags.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/game/save/GameSaveFile.h"

namespace testing_support {

class BridgeTest : public FrameworkTest {
protected:
    BridgeTest() { Boot(); }

    std::filesystem::path SaveFilePath() const { return GameSaveFile(folder.Path()); }
    bool SaveFileExists() const { return std::filesystem::exists(SaveFilePath()); }
    // The tags on disk; empty when there is no readable file.
    platform::SaveTags FileTags() const { return StoredFileTags(folder.Path()); }
    void WriteFile(const platform::SaveTags& tags) const { WriteGameSaveFile(folder.Path(), tags); }

    // The player leaves (everything is written), and the game starts again over the same folder.
    // The returned runtime is current while it lives.
    std::unique_ptr<engine::Runtime> Restart() {
        GoToBackground();
        auto next = FreshRuntime();
        Boot();
        return next;
    }

    TemporaryFolder folder;

private:
    void Boot() {
        engine::DataFolders::SetPersistent(folder.Path());
        AddScene("Game");
        LoadNow("Game");
        engine::Log::ClearCaptured();
    }
};

}  // namespace testing_support
