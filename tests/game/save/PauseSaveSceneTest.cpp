// What the game writes when it goes to the background must survive the player's app being
// killed there: no further focus loss, no further frame, only what reached the preference store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/StatTracker.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using ::testing::HasSubstr;
using testing_support::GameSceneTest;

class PauseSaveSceneTest : public GameSceneTest {
protected:
    // The app is killed in the background and started again over the same data folder.
    void KilledInTheBackground() {
        Leave();
        StartAgain();
    }
};

TEST_F(PauseSaveSceneTest, PlayTimeAddedAtPauseSurvivesAKill) {
    clock->Advance(engine::TimeSpan::FromSeconds(90));
    KilledInTheBackground();
    EXPECT_DOUBLE_EQ(StatTracker::Instance()->GetStat("timePlayed"), 90);
}

TEST_F(PauseSaveSceneTest, APauseInTheFirstFrameCountsOnlyThePlayTimeSinceStart) {
    KilledInTheBackground();
    EXPECT_DOUBLE_EQ(StatTracker::Instance()->GetStat("timePlayed"), 0);
}

TEST_F(PauseSaveSceneTest, TheWalletRecordWrittenAtPauseSurvivesAKill) {
    Wallet().AddCurrency(Currency::Gold, 1000);
    KilledInTheBackground();
    EXPECT_THAT(engine::PlayerPrefs::GetString("CurrencyControllerOldCurrencyData"),
                HasSubstr("1050;10;1050;1050;0;0"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrencyControllerTotalEver"), "1050.0");
}

TEST_F(PauseSaveSceneTest, EveryPauseSaveReachesTheStoreAgainAfterComingBack) {
    Leave();
    ComeBack();
    Step();
    clock->Advance(engine::TimeSpan::FromSeconds(30));
    Wallet().AddCurrency(Currency::Gold, 100);
    KilledInTheBackground();
    EXPECT_DOUBLE_EQ(StatTracker::Instance()->GetStat("timePlayed"), 30);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrencyControllerTotalEver"), "150.0");
}

TEST_F(PauseSaveSceneTest, APauseWritesThePlayTimeToTheSaveFileAndTimePausedIsNotCounted) {
    clock->Advance(engine::TimeSpan::FromSeconds(90));
    Leave();
    const platform::TaggedSaveFile file(folder.Path() / "Dravo1/saveData.txt");
    EXPECT_EQ(file.Load().tags.GetString("stattimePlayed"), "90");

    clock->Advance(engine::TimeSpan::FromSeconds(1000));
    ComeBack();
    Step();
    clock->Advance(engine::TimeSpan::FromSeconds(30));
    Leave();
    EXPECT_DOUBLE_EQ(StatTracker::Instance()->GetStat("timePlayed"), 120);
}

}  // namespace
