// The whole game through a time its stores cannot be written: what was stored before is back
// after the next start, never older, and the save file is never ahead of the preference store
// (the store in force), so the two never hold different moments.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/loop/Application.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "engine/time/FakeClock.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/AudioManager.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/TemporaryFolder.h"
#include "support/engine/storage/StoreFaults.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

namespace fs = std::filesystem;
using testing_support::StoreFault;
using Upgrade = UpgradeController::Upgrade;

constexpr std::string_view kFailure = "Saving failed: ";
constexpr std::string_view kStoreFailure = "PlayerPrefs: Saving failed: ";
constexpr std::string_view kFileFailure = "Failed to write the save file: Saving failed: ";

// What the player made: gold, the board, a bought level, and the sound switch, which lives in
// the preference store alone.
struct Progress {
    double gold = 0;
    std::string board;
    int speedLevel = 0;
    bool muted = false;
};

// Whole runs of the game over one data folder. Each run is its own runtime and is ended before
// the next starts, as a process would be: a run left alive would keep the store open for
// writing, and the kernel refuses to make a folder read-only under an open file.
class GameRunTest : public testing_support::FrameworkTest {
protected:
    void StartGame() {
        run = FreshRuntime();
        engine::DataFolders::SetPersistent(folder.Path());
        engine::FakeClock::Install(now);
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        AddScene(GameScene::Name, [this](engine::Scene& scene) { GameScene::Build(scene, tuning); });
        LoadNow(GameScene::Name);
        // The save bridge made on the board's first read starts in the next frame.
        Step();
    }
    // The app quits (its last save) and the process ends.
    void QuitGame() {
        engine::Application::Quit();
        run.reset();
    }
    // The writer finishes what it was handed; each try of a locked store waits a second.
    static void Settle() { ASSERT_TRUE(engine::SaveWriter::Drain(std::chrono::seconds(10))); }
    void LeaveAndComeBack() {
        GoToBackground();
        ComeBack();
        Step();
    }

    MergeManager& Board() const { return *MergeManager::Instance(); }
    UpgradeController& Upgrades() const { return *Board().GetComponent<UpgradeController>(); }
    CurrencyController& Wallet() const { return *CurrencyController::Instance(); }

    void Play(const std::vector<int>& levels, double gold, bool muted) const {
        Board().PauseSpawn(true);
        for (std::size_t i = 0; i < levels.size(); ++i)
            Board().GetSlot(static_cast<int>(i))->SetupAtIndex(levels[i], false);
        Wallet().AddCurrency(Currency::Gold, Upgrades().Cost(Upgrade::Speed, Upgrades().Level(Upgrade::Speed)));
        Upgrades().Buy(Upgrade::Speed);
        Wallet().AddCurrency(Currency::Gold, gold);
        AudioManager::Instance()->SetMuted(muted);
    }
    void PlayBeforeTheFault() const { Play({3, 3, 1}, 1000, true); }
    void PlayDuringTheFault() const { Play({4, 0, 2, 5}, 500, false); }

    Progress Now() const {
        return {Wallet().currentGold, Board().GetSaveData(), Upgrades().currentSpeedLevel,
                AudioManager::Instance()->Muted()};
    }
    void ExpectProgress(const Progress& expected) const {
        const Progress shown = Now();
        EXPECT_GE(shown.gold, expected.gold) << "older gold";
        EXPECT_EQ(shown.board, expected.board);
        EXPECT_EQ(shown.speedLevel, expected.speedLevel);
        EXPECT_EQ(shown.muted, expected.muted);
        EXPECT_EQ(FileTags().GetInt("weaponDravoUpgrade1", -1), expected.speedLevel) << "the save file agrees";
    }

    fs::path SaveFilePath() const { return folder.Path() / SaveManager::filename; }
    std::optional<engine::Bytes> SaveFileBytes() const { return engine::ReadFileBytes(SaveFilePath()); }
    platform::SaveTags FileTags() const { return platform::TaggedSaveFile(SaveFilePath()).Load().tags; }
    static std::size_t Errors(std::string_view text) {
        return engine::Log::CountContaining(text, engine::LogLevel::Error);
    }
    std::size_t DamagedCopies() const {
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++count;
        return count;
    }

    BoardTuning tuning = testing_support::TestTuning();
    engine::DateTime now{2024, 1, 1, 12, 0, 0};
    testing_support::TemporaryFolder folder;
    std::unique_ptr<StoreFault> fault;     // after the folder, so a mount goes before the folder
    std::unique_ptr<engine::Runtime> run;  // last, so it closes every file before any unmount
};

template <class Case>
class FaultTable : public GameRunTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        fault = this->GetParam().make(folder.Path());
        if (const std::string why = fault->Unavailable(); !why.empty()) GTEST_SKIP() << why;
    }
};

template <class Fault>
std::unique_ptr<StoreFault> Over(const fs::path& dataFolder) {
    return std::make_unique<Fault>(dataFolder);
}

// ---- The preference store cannot be written ------------------------------------------------

struct StoreFaultCase {
    const char* name;
    std::unique_ptr<StoreFault> (*make)(const fs::path& dataFolder);
    bool betweenRuns;  // the fault can only come while no run holds the stores open
};

template <testing_support::LockedStore::Against against>
std::unique_ptr<StoreFault> Locked(const fs::path& dataFolder) {
    return std::make_unique<testing_support::LockedStore>(dataFolder / "prefs.sqlite", against);
}
constexpr auto kWriters = testing_support::LockedStore::Against::Writers;
constexpr auto kEveryone = testing_support::LockedStore::Against::Everyone;

void PrintTo(const StoreFaultCase& fault, std::ostream* out) { *out << fault.name; }

class SaveFaultTest : public FaultTable<StoreFaultCase> {
protected:
    // Saved progress, the fault, then play that goes to the background twice while it lasts.
    void PlayThroughTheFault() {
        StartGame();
        PlayBeforeTheFault();
        GoToBackground();
        before = Now();
        fileBefore = SaveFileBytes();
        ASSERT_TRUE(fileBefore);
        if (GetParam().betweenRuns) {
            QuitGame();
            ASSERT_NO_FATAL_FAILURE(fault->Begin());
            StartGame();
            ExpectProgress(before);
        } else {
            ComeBack();
            ASSERT_NO_FATAL_FAILURE(fault->Begin());
        }
        PlayDuringTheFault();
        Settle();
        LeaveAndComeBack();
        AdvanceSeconds(6);  // an autosave
        Settle();
        GoToBackground();
        during = Now();

        EXPECT_FALSE(LogContains(kFileFailure)) << "the save file was tried while the preference store failed";
        EXPECT_TRUE(SaveFileBytes() == fileBefore)
            << "the save file went ahead of the preference store: its speed level is "
            << FileTags().GetInt("weaponDravoUpgrade1", -1) << ", the store's " << before.speedLevel;
        EXPECT_EQ(Errors(kStoreFailure), 1u) << "logged once, however often it failed";
        EXPECT_EQ(DamagedCopies(), 0u);
    }

    Progress before, during;
    std::optional<engine::Bytes> fileBefore;
};

TEST_P(SaveFaultTest, AQuitDuringTheFaultResumesWhatWasStored) {
    ASSERT_NO_FATAL_FAILURE(PlayThroughTheFault());
    QuitGame();
    ASSERT_NO_FATAL_FAILURE(fault->End());

    StartGame();
    ExpectProgress(before);
    EXPECT_EQ(DamagedCopies(), 0u);
}

TEST_P(SaveFaultTest, AfterTheFaultTheNextSaveCatchesUp) {
    ASSERT_NO_FATAL_FAILURE(PlayThroughTheFault());
    ASSERT_NO_FATAL_FAILURE(fault->End());
    ComeBack();
    GoToBackground();
    EXPECT_FALSE(SaveFileBytes() == fileBefore) << "the save file was not written again";
    QuitGame();

    StartGame();
    ExpectProgress(during);
    EXPECT_EQ(Errors(kFailure), 0u);
    EXPECT_EQ(DamagedCopies(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest,
                         ::testing::Values(StoreFaultCase{"DiskFull", Over<testing_support::FullDisk>, false},
                                           StoreFaultCase{"DiskFullAtStart", Over<testing_support::FullDisk>, true},
                                           StoreFaultCase{"ReadOnlyFolder", Over<testing_support::ReadOnlyFolder>,
                                                          true},
                                           StoreFaultCase{"LockedByAnother", Locked<kWriters>, false},
                                           StoreFaultCase{"LockedToAllAtStart", Locked<kEveryone>, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The save file alone cannot be written ---------------------------------------------------

struct FileFaultCase {
    const char* name;
    std::unique_ptr<StoreFault> (*make)(const fs::path& dataFolder);
};

fs::path SaveFileIn(const fs::path& dataFolder) { return dataFolder / SaveManager::filename; }

// Something of another kind stands where the writer needs a file or a folder.
class TakenPlace final : public StoreFault {
public:
    TakenPlace(fs::path place, bool folder) : place(std::move(place)), folder(folder) {}
    void Begin() override {
        fs::remove_all(place);
        if (folder)
            fs::create_directory(place);
        else
            ASSERT_TRUE(engine::WriteFileAtomically(place, "in the way"));
    }
    void End() override { fs::remove_all(place); }

private:
    fs::path place;
    bool folder;
};

std::unique_ptr<StoreFault> FolderInTheFilesPlace(const fs::path& dataFolder) {
    return std::make_unique<TakenPlace>(SaveFileIn(dataFolder), true);
}
std::unique_ptr<StoreFault> FileInTheFoldersPlace(const fs::path& dataFolder) {
    return std::make_unique<TakenPlace>(SaveFileIn(dataFolder).parent_path(), false);
}
template <class Fault>
std::unique_ptr<StoreFault> OverTheFilesFolder(const fs::path& dataFolder) {
    return std::make_unique<Fault>(SaveFileIn(dataFolder).parent_path());
}

void PrintTo(const FileFaultCase& fault, std::ostream* out) { *out << fault.name; }

class SaveFileFaultTest : public FaultTable<FileFaultCase> {};

TEST_P(SaveFileFaultTest, AFailedWriteIsLoggedOnceAndRedoneInFull) {
    StartGame();
    PlayBeforeTheFault();
    LeaveAndComeBack();
    const platform::SaveTags stored = FileTags();
    ASSERT_FALSE(stored.Empty());

    ASSERT_NO_FATAL_FAILURE(fault->Begin());
    PlayDuringTheFault();
    Settle();
    LeaveAndComeBack();
    GoToBackground();
    const Progress during = Now();
    EXPECT_EQ(Errors(kFileFailure), 1u) << "logged once, however often it failed";
    EXPECT_EQ(Errors(kFailure), 1u) << "only the save file failed";

    ASSERT_NO_FATAL_FAILURE(fault->End());
    ComeBack();
    GoToBackground();
    EXPECT_TRUE(LogContains("The save file is written again"));
    const platform::SaveTags written = FileTags();
    for (const auto& [key, value] : stored.Entries()) EXPECT_TRUE(written.Has(key)) << key << " was lost";
    QuitGame();

    StartGame();
    ExpectProgress(during);
    EXPECT_EQ(DamagedCopies(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFileFaultTest,
                         ::testing::Values(FileFaultCase{"FolderAsTheFile", FolderInTheFilesPlace},
                                           FileFaultCase{"FileAsTheFolder", FileInTheFoldersPlace},
                                           FileFaultCase{"FullDisk", OverTheFilesFolder<testing_support::FullDisk>},
                                           FileFaultCase{"ReadOnlyFolder",
                                                         OverTheFilesFolder<testing_support::ReadOnlyFolder>}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
