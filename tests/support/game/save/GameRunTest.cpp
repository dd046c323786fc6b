/*
 * Plays whole runs of the game over one data folder and compares what the player sees with what
 * reached the disk. StartGame builds a runtime and loads the scene, Play makes known progress, and
 * QuitGame or LeaveAndComeBack takes the game through a save. Now gives a snapshot that
 * ExpectProgress can check later, in the same run or the next. Folder, tuning and clock time
 * belong to the fixture, so a later run meets the files an earlier one left.
 */
#include "support/game/save/GameRunTest.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveWriter.h"
#include "engine/time/FakeClock.h"
#include "game/board/BoardShops.h"
#include "game/board/BoardSlots.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/AudioManager.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/scene/GameSceneTest.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using Upgrade = UpgradeController::Upgrade;

UpgradeController& Upgrades() { return *BoardShops::Find()->BoardObject()->GetComponent<UpgradeController>(); }
CurrencyController& Wallet() { return *CurrencyController::Instance(); }

}  // namespace

GameRunTest::GameRunTest() : tuning(TestTuning()) {}

GameRunTest::~GameRunTest() = default;

void GameRunTest::StartGame() {
    // End the previous run with QuitGame first: the new runtime is made before this assignment
    // lets go of the old one.
    run = FreshRuntime();
    engine::DataFolders::SetPersistent(folder.Path());
    engine::FakeClock::Install(now);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    AddScene(GameScene::Name, [this](engine::Scene& scene) { GameScene::Build(scene, tuning); });
    LoadNow(GameScene::Name);
    // The save bridge made on the board's first read starts in the next frame.
    Step();
}

void GameRunTest::QuitGame() {
    // Quitting needs the runtime alive for the last save; only then is it destroyed.
    engine::Application::Quit();
    run.reset();
}

// A failed ASSERT returns from this function only, so the calling test is marked failed but
// carries on.
void GameRunTest::Settle() { ASSERT_TRUE(engine::SaveWriter::Drain(std::chrono::seconds(10))); }

void GameRunTest::LeaveAndComeBack() {
    GoToBackground();
    ComeBack();
    Step();
}

void GameRunTest::Play(const std::vector<int>& levels, double gold, bool muted) const {
    // Paused first, so that no forged item joins the levels set below.
    SceneBoard::PauseForge(true);
    // Entry i goes to slot i, and slots past the end of the list keep what they had. A 0 is the
    // first item, not an empty slot.
    for (std::size_t i = 0; i < levels.size(); ++i)
        BoardSlots::Find()->GetSlot(static_cast<int>(i))->SetupAtIndex(levels[i], false);
    // Adds the price of the next speed level before buying it, so the purchase does not depend on
    // the gold already there.
    Wallet().AddCurrency(Currency::Gold, Upgrades().Cost(Upgrade::Speed, Upgrades().Level(Upgrade::Speed)));
    Upgrades().Buy(Upgrade::Speed);
    Wallet().AddCurrency(Currency::Gold, gold);
    AudioManager::Instance()->SetMuted(muted);
}

Progress GameRunTest::Now() const {
    return {Wallet().currentGold, SceneBoard::Text(), Upgrades().currentSpeedLevel, AudioManager::Instance()->Muted()};
}

void GameRunTest::ExpectProgress(const Progress& expected) const {
    const Progress shown = Now();
    // Gold is a lower bound: 1200 shown passes against 1000 expected and 900 fails. The other
    // fields must match exactly.
    EXPECT_GE(shown.gold, expected.gold) << "older gold";
    EXPECT_EQ(shown.board, expected.board);
    EXPECT_EQ(shown.speedLevel, expected.speedLevel);
    EXPECT_EQ(shown.muted, expected.muted);
    // A missing tag reads as -1, so it cannot pass for level 0.
    EXPECT_EQ(FileTags().GetInt("weaponDravoUpgrade1", -1), expected.speedLevel) << "the save file agrees";
}

fs::path GameRunTest::SaveFilePath() const { return folder.Path() / SaveManager::filename; }

std::optional<engine::Bytes> GameRunTest::SaveFileBytes() const { return engine::ReadFileBytes(SaveFilePath()); }

// Does not wait for the writer, so call Settle first when a write may be pending.
platform::SaveTags GameRunTest::FileTags() const { return platform::TaggedSaveFile(SaveFilePath()).Load().tags; }

// The text may stand anywhere in the message, so kFailure also counts the messages that begin with
// kStoreFailure or kFileFailure.
std::size_t GameRunTest::Errors(std::string_view text) {
    return engine::Log::CountContaining(text, engine::LogLevel::Error);
}

std::size_t GameRunTest::DamagedCopies() const {
    std::size_t count = 0;
    // Subfolders are searched too, but only an entry's own name is compared, not the folders above
    // it.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++count;
    return count;
}

}  // namespace testing_support
