// A phone kills an app at any moment, with no pause first: what the five-second autosave wrote
// must bring the game back, from both stores at one moment.
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/StatTracker.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class AutosaveKillSceneTest : public GameSceneTest {
protected:
    static constexpr int kPastOneAutosave = 6 * 60;  // frames of 1/60 s

    // The process ends between two frames: no focus loss, no pause, no quit.
    void Killed() { StartAgain(); }

    platform::SaveTags FileTags() const {
        engine::SaveWriter::Drain();
        return platform::TaggedSaveFile(folder.Path() / "Dravo1" / "saveData.txt").Load().tags;
    }
};

TEST_F(AutosaveKillSceneTest, AKillAfterAnAutosaveKeepsTheGoldTheBoardAndThePlayTime) {
    Step();  // every part of the game has started
    Wallet().AddCurrency(Currency::Gold, 1000);
    const double gold = Wallet().GetCurrency(Currency::Gold);
    SetBoard({3, 1, 1, -1, 2});
    clock->Advance(engine::TimeSpan::FromSeconds(90));
    StepFrames(kPastOneAutosave);

    Killed();
    EXPECT_GE(Wallet().GetCurrency(Currency::Gold), gold);
    // The forge may have filled the empty slot since; the items placed are there.
    for (int slot : {0, 1, 2, 4}) EXPECT_EQ(Slot(slot).ItemIndex(), (std::vector<int>{3, 1, 1, -1, 2})[slot]) << slot;
    EXPECT_DOUBLE_EQ(StatTracker::Instance()->GetStat("timePlayed"), 90);
}

TEST_F(AutosaveKillSceneTest, AnAutosaveWritesBothStoresAtTheSameMoment) {
    Wallet().AddCurrency(Currency::Gold, 1000);
    StepFrames(kPastOneAutosave);
    const std::string record = FileTags().GetString("CurrencyData");
    EXPECT_FALSE(record.empty());
    EXPECT_NE(engine::PlayerPrefs::GetString("CurrencyControllerOldCurrencyData").find(record), std::string::npos)
        << "the preference store holds another moment than the file";
}

TEST_F(AutosaveKillSceneTest, WhatAKillLosesIsAtMostTheLastInterval) {
    StepFrames(kPastOneAutosave);
    Wallet().AddCurrency(Currency::Gold, 1000);  // after the autosave: lost with the kill
    Killed();
    EXPECT_LT(Wallet().GetCurrency(Currency::Gold), 1000);

    Wallet().AddCurrency(Currency::Gold, 1000);
    StepFrames(kPastOneAutosave);  // the next autosave has it
    Killed();
    EXPECT_GE(Wallet().GetCurrency(Currency::Gold), 1000);
}

}  // namespace
