#pragma once
// Whole runs of the game over one data folder, for tables of faults its stores meet. Each run is
// its own runtime and is ended before the next starts, as a process would be: a run left alive
// would keep the store open for writing, and the kernel refuses to make a folder read-only under
// an open file.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "engine/time/DateTime.h"
#include "game/board/tuning/BoardTuning.h"
#include "platform/savefile/SaveTags.h"
#include "support/TemporaryFolder.h"
#include "support/engine/storage/StoreFaults.h"
#include "support/framework/core/FrameworkTest.h"

namespace testing_support {

// What the player made: gold, the board, a bought level, and the sound switch, which lives in
// the preference store alone.
struct Progress {
    double gold = 0;
    std::string board;
    int speedLevel = 0;
    bool muted = false;
};

class GameRunTest : public FrameworkTest {
protected:
    static constexpr std::string_view kFailure = "Saving failed: ";
    static constexpr std::string_view kStoreFailure = "PlayerPrefs: Saving failed: ";
    static constexpr std::string_view kFileFailure = "Failed to write the save file: Saving failed: ";

    GameRunTest();
    ~GameRunTest() override;

    void StartGame();
    // The app quits (its last save) and the process ends.
    void QuitGame();
    // The writer finishes what it was handed; each try of a locked store waits a second.
    static void Settle();
    void LeaveAndComeBack();

    void PlayBeforeTheFault() const { Play({3, 3, 1}, 1000, true); }
    void PlayDuringTheFault() const { Play({4, 0, 2, 5}, 500, false); }
    Progress Now() const;
    void ExpectProgress(const Progress& expected) const;

    std::filesystem::path SaveFilePath() const;
    std::optional<engine::Bytes> SaveFileBytes() const;
    platform::SaveTags FileTags() const;
    static std::size_t Errors(std::string_view text);
    std::size_t DamagedCopies() const;

    BoardTuning tuning;
    engine::DateTime now{2024, 1, 1, 12, 0, 0};
    TemporaryFolder folder;
    std::unique_ptr<StoreFault> fault;     // after the folder, so a mount goes before the folder
    std::unique_ptr<engine::Runtime> run;  // last, so it closes every file before any unmount

private:
    // The forge paused, these levels on the board, a speed level bought, gold added, the sound set.
    void Play(const std::vector<int>& levels, double gold, bool muted) const;
};

// A table of faults: each case makes its fault over the data folder, or the test is skipped
// where the fault cannot be made.
template <class Case>
class FaultTable : public GameRunTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        fault = this->GetParam().make(folder.Path());
        if (const std::string why = fault->Unavailable(); !why.empty()) GTEST_SKIP() << why;
    }
};

template <class Fault>
std::unique_ptr<StoreFault> Over(const std::filesystem::path& dataFolder) {
    return std::make_unique<Fault>(dataFolder);
}

}  // namespace testing_support
