// The board options on the game scene: the defaults, each toggle stored and read back after a
// restart, the background toggle's inverted sense, the pop-off style and the low-quality lock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/loop/Application.h"
#include "engine/render/Light.h"
#include "engine/render/OutlineEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/board/MergeManager.h"
#include "game/save/SaveManager.h"
#include "support/game/board/BoardPlayTest.h"

namespace {

using testing_support::BoardPlayTest;
using Options = MergeManager::Options;

class BoardOptionsTest : public BoardPlayTest {
protected:
    void RestartSoon() { ComeBackAfterSeconds(10); }
    // The fallback of -1 differs from both stored values, 0 and 1, so a key that was never written
    // cannot pass for an option that is off.
    int Stored(std::string_view key) const { return SaveManager::GetInt(key, -1, Board().saveOptionData); }
};

TEST_F(BoardOptionsTest, APlayerWhoNeverOpenedTheOptionsHasTheDefaults) {
    const Options& flags = MergeManager::Flags();
    EXPECT_FALSE(flags.useScientific);
    EXPECT_TRUE(flags.showModifiedPopoff);
    EXPECT_TRUE(flags.showBackground);
    EXPECT_TRUE(flags.showRunes);
    EXPECT_FALSE(flags.powerSaver);
    EXPECT_TRUE(flags.mergeOffline);
    EXPECT_FALSE(Board().UseOldMaterial());
    EXPECT_EQ(Board().popoffStyle, PopoffStyle::Individual);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Board().outliner->Enabled());
    EXPECT_TRUE(Board().backgroundObject->ActiveSelf());
    // Off while the background is shown: this toggle means "hide", unlike the pop-off toggle
    // below, which is on when its option is.
    EXPECT_FALSE(Board().backgroundToggle->IsOn());
    EXPECT_TRUE(Board().popoffToggle->IsOn());
    EXPECT_FALSE(Board().LowQuality());
}

// One on/off option: the key it is stored under, the board's setter, and a reader of the value in
// force. The reader is separate from the stored value, so a test can tell a setter that stores
// without applying from one that does both.
struct OptionCase {
    const char* key;
    std::function<void(MergeManager&, bool)> set;
    std::function<bool(const MergeManager&)> read;
    bool changed;  // the value a player sets, away from the default
};

class StoredOptionTest : public BoardOptionsTest, public ::testing::WithParamInterface<OptionCase> {};

// The option goes away from its default and back again, with a restart after each change. The
// second half shows that the default, once chosen, is read back as well and that the earlier
// stored value does not win.
TEST_P(StoredOptionTest, AChangeIsStoredAtOnceAndSurvivesARestart) {
    const OptionCase& option = GetParam();
    option.set(Board(), option.changed);
    EXPECT_EQ(option.read(Board()), option.changed);
    EXPECT_EQ(Stored(option.key), option.changed ? 1 : 0);
    RestartSoon();
    EXPECT_EQ(option.read(Board()), option.changed);
    option.set(Board(), !option.changed);
    RestartSoon();
    EXPECT_EQ(option.read(Board()), !option.changed);
}

// The setters are member functions, which std::function calls on the board given as its first
// argument. Most readers ignore that board because Flags() is static. Options that start on
// (modPopoff, showRunes, offlineMerge) have false as their changed value. The key doubles as the
// test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Toggles, StoredOptionTest,
    ::testing::Values(OptionCase{"useScientific", &MergeManager::SetUseScientific,
                                 [](const MergeManager&) { return MergeManager::Flags().useScientific; }, true},
                      OptionCase{"modPopoff", &MergeManager::SetShowModifiedPopoff,
                                 [](const MergeManager&) { return MergeManager::Flags().showModifiedPopoff; }, false},
                      OptionCase{"showRunes", &MergeManager::SetShowRunes,
                                 [](const MergeManager&) { return MergeManager::Flags().showRunes; }, false},
                      OptionCase{"powerSaver", &MergeManager::SetPowerSaver,
                                 [](const MergeManager&) { return MergeManager::Flags().powerSaver; }, true},
                      OptionCase{"offlineMerge", &MergeManager::SetMergeOffline,
                                 [](const MergeManager&) { return MergeManager::Flags().mergeOffline; }, false},
                      OptionCase{"oldShader", &MergeManager::SetUseOldShader,
                                 [](const MergeManager& board) { return board.UseOldMaterial(); }, true}),
    [](const auto& info) { return std::string(info.param.key); });

// The stored value follows the background and not the toggle: toggle on gives a hidden background
// and 0, toggle off gives a visible one and 1.
TEST_F(BoardOptionsTest, TheBackgroundToggleHidesTheBackgroundWhenOn) {
    Board().backgroundToggle->SetIsOn(true);
    EXPECT_FALSE(Board().backgroundObject->ActiveSelf());
    EXPECT_EQ(Stored("showBack"), 0);
    RestartSoon();
    EXPECT_FALSE(Board().backgroundObject->ActiveSelf());
    EXPECT_TRUE(Board().backgroundToggle->IsOn());
    Board().backgroundToggle->SetIsOn(false);
    EXPECT_TRUE(Board().backgroundObject->ActiveSelf());
    EXPECT_EQ(Stored("showBack"), 1);
}

// The frame rate and the outline are checked again after the restart because both must be applied
// from the stored option at start, not just when the toggle changes.
TEST_F(BoardOptionsTest, ThePowerSaverRunsAtThirtyFramesWithoutTheOutline) {
    Board().powerSaverToggle->SetIsOn(true);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_FALSE(Board().outliner->Enabled());
    EXPECT_TRUE(Board().LowQuality());
    RestartSoon();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_FALSE(Board().outliner->Enabled());
}

// Both directions are checked, since leaving the old shader has to bring back the light's 1.125 as
// well as the master material.
TEST_F(BoardOptionsTest, TheOldShaderDimsTheLightAndTakesTheOldMaterial) {
    Board().SetUseOldShader(true);
    EXPECT_FLOAT_EQ(Board().directionalLight->intensity, 0.8f);
    EXPECT_EQ(Board().MasterMaterial(), Board().oldMaterial);
    Board().SetUseOldShader(false);
    EXPECT_FLOAT_EQ(Board().directionalLight->intensity, 1.125f);
    EXPECT_EQ(Board().MasterMaterial(), Board().masterMaterial);
}

TEST_F(BoardOptionsTest, TheSyncToggleGivesSyncedPopoffsFromTheNextStart) {
    Board().syncToggle->SetIsOn(true);
    // The toggle leaves the running style alone; the new style shows up after the restart.
    // CycleIncomeStyle differs: it changes the style at once, from Synced to Off to Individual,
    // and what it sets is also kept over a restart.
    EXPECT_EQ(Board().popoffStyle, PopoffStyle::Individual);
    RestartSoon();
    EXPECT_EQ(Board().popoffStyle, PopoffStyle::Synced);
    Board().CycleIncomeStyle();
    EXPECT_EQ(Board().popoffStyle, PopoffStyle::Off);
    RestartSoon();
    EXPECT_EQ(Board().popoffStyle, PopoffStyle::Off);
    Board().CycleIncomeStyle();
    EXPECT_EQ(Board().popoffStyle, PopoffStyle::Individual);
}

TEST_F(BoardOptionsTest, TheLowQualityLockKeepsTheOutlineOffUntilTheNextStart) {
    Board().SetPowerSaver(true);
    // The lock is taken while the power saver is on. Switching the saver off afterwards would
    // normally bring the outline back, so an outline that stays off here is the lock's doing.
    Board().LockToLowQuality();
    Board().SetPowerSaver(false);
    EXPECT_FALSE(Board().outliner->Enabled());
    EXPECT_TRUE(Board().LowQuality());
    RestartSoon();
    EXPECT_TRUE(Board().outliner->Enabled());
    // LowQuality still holds after the restart although the outline is back, so the one cannot be
    // worked out from the other.
    EXPECT_TRUE(Board().LowQuality());
}

}  // namespace
