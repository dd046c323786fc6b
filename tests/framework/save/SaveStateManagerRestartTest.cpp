/*
 * Follows an applied state through the restart it causes. The entries are written first, then the
 * loaded action is raised, and then saving is blocked until the restart ends and the completion
 * callback runs. With display options the restart waits for the given seconds; without them a step
 * is enough. Tests that check for the restart itself begin in "Shop", so that arriving in "Game"
 * proves it.
 */
#include "framework/save/SaveStateManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "support/Recorder.h"
#include "support/framework/save/SaveStateManagerTest.h"

namespace {

using testing_support::CallList;
using testing_support::KindsOwner;
using testing_support::Recorder;
using testing_support::SaveStateManagerTest;
using testing_support::Story;
using namespace Vorn::Save;
using engine::GameObject;
using engine::PlayerPrefs;
using Vorn::General::ResetGameDisplayOptions;
using Vorn::Serialization::BoxedValue;

// ---- Block and restart

TEST_F(SaveStateManagerTest, AnIntEntryIsWrittenAndHeldUntilTheRestartHasLoaded) {
    LoadNow("Shop");
    bool writtenWhenRaised = false;
    // The condition is checked inside the listener because it holds only at that moment: the gold
    // is already 3 and the block, seen later in this test, is not yet on.
    SaveStateManager::LoadedSaveStateAction().Add(
        [&] { writtenWhenRaised = Gold().Value() == 3 && !SaveManager::SaveBlock(); });
    SaveStateManager::LoadSaveState(StateOf({{"KindsOwnerGold", BoxedValue::Of(3)}}),
                                    ResetGameDisplayOptions(3, "Syncing Save..."),
                                    [this] { story.push_back(SaveManager::SaveBlock() ? "blocked" : "complete"); });
    EXPECT_TRUE(writtenWhenRaised);
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "3");
    EXPECT_EQ(Gold().Value(), 3);

    // Neither the 99 nor the trip to the background may get through the block.
    Gold().SetValue(99);
    GoToBackground();
    ComeBack();
    // 2.5 of the 3 seconds have passed, so the callback is still due; one more second makes 3.5
    // and ends the wait.
    AdvanceSeconds(2.5);
    EXPECT_EQ(Gold().Value(), 3);
    EXPECT_TRUE(SaveManager::SaveBlock());
    EXPECT_TRUE(story.empty());

    AdvanceSeconds(1);
    EXPECT_EQ(story, (Story{"complete"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
    Gold().SetValue(4);
    EXPECT_EQ(Kinds().saveGold->Value(), 4);
}

TEST_F(SaveStateManagerTest, AnEmptyStateStillBlocksRestartsAndUnblocks) {
    LoadNow("Shop");
    Apply(SaveState());
    EXPECT_TRUE(SaveManager::SaveBlock());
    EXPECT_TRUE(story.empty());
    Step();
    EXPECT_EQ(story, (Story{"complete"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_FALSE(SaveManager::SaveBlock());
}

// The reset completes as soon as it asks for the first scene; the old scene's objects are torn
// down only as that scene loads, and what they write then must not replace the applied state.
TEST_F(SaveStateManagerTest, TheOldSceneCannotOverwriteTheAppliedStateAsItGoes) {
    CallList calls;
    buildShop = [&] {
        auto* board = GameObject::Create("Board")->AddComponent<Recorder>(&calls);
        board->onDestroy = [] { Gold().SetValue(1); };
    };
    LoadNow("Shop");
    Step();
    Apply(StateOf({{"KindsOwnerGold", BoxedValue::Of(250)}}));
    Step();
    EXPECT_EQ(story, (Story{"complete"}));
    EXPECT_EQ(Gold().Value(), 250);
    // Memory kept 250; this save shows that the 1 from onDestroy does not reach the store either.
    GoToBackground();
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "250");
}

TEST_F(SaveStateManagerTest, AStateAppliedDuringARestartFollowsIt) {
    LoadNow("Shop");
    SaveStateManager::LoadSaveState(StateOf({{"KindsOwnerGold", BoxedValue::Of(1)}}),
                                    ResetGameDisplayOptions(1, "Syncing Save..."),
                                    [this] { story.push_back("first"); });
    SaveStateManager::LoadSaveState(StateOf({{"KindsOwnerGold", BoxedValue::Of(2)}}), std::nullopt,
                                    [this] { story.push_back("second"); });
    // The second state waits: its 2 is written only after the first restart, and 1.5 seconds cover
    // that one's single second and both callbacks.
    EXPECT_EQ(Gold().Value(), 1);
    AdvanceSeconds(1.5);
    EXPECT_EQ(story, (Story{"first", "second"}));
    EXPECT_EQ(Gold().Value(), 2);
    EXPECT_FALSE(SaveManager::SaveBlock());
}

TEST_F(SaveStateManagerTest, OutsideTheGameTheEntriesAreWrittenAndNothingElse) {
    engine::Platform::SetPlaying(false);
    Apply(StateOf({{"KindsOwnerGold", BoxedValue::Of(8)}}));
    // Two frames give a wrongly started restart time to show itself in the block or the story.
    StepFrames(2);
    EXPECT_EQ(Gold().Value(), 8);
    EXPECT_FALSE(SaveManager::SaveBlock());
    EXPECT_TRUE(story.empty());
}

}  // namespace
