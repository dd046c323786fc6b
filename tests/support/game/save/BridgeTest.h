#pragma once
// Fixture for the save bridge: a fresh runtime over a scratch data folder with the game scene
// loaded, the save file's tags read straight from disk, and a restart over the same folder.

#include <filesystem>
#include <memory>

#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace testing_support {

class BridgeTest : public FrameworkTest {
protected:
    BridgeTest() { Boot(); }

    std::filesystem::path SaveFilePath() const { return folder.Path() / "Dravo1" / "saveData.txt"; }
    bool SaveFileExists() const { return std::filesystem::exists(SaveFilePath()); }
    // The tags on disk; empty when there is no readable file.
    platform::SaveTags FileTags() const {
        engine::SaveWriter::Drain();
        return platform::TaggedSaveFile(SaveFilePath()).Load().tags;
    }
    void WriteFile(const platform::SaveTags& tags) const {
        platform::TaggedSaveFile file(SaveFilePath());
        for (const auto& [tag, value] : tags.Entries()) file.Write(tag, value);
        ASSERT_TRUE(file.Commit().Ok());
    }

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
