/*
 * Checks that SimpleTutorial fires its onBegin event one frame after Begin, and not at all once
 * completion is stored in PlayerPrefs.
 */
#include "game/screens/SimpleTutorial.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

class SimpleTutorialTest : public testing_support::EngineTest {
protected:
    SimpleTutorialTest() {
        AddScene("Game", [this](engine::Scene&) {
            tutorial = engine::GameObject::Create("Tutorial")->AddComponent<SimpleTutorial>();
            tutorial->onBegin.Add([this] { ++begun; });
        });
        LoadNow("Game");
    }

    SimpleTutorial* tutorial = nullptr;
    int begun = 0;
};

TEST_F(SimpleTutorialTest, BeginsOneFrameLater) {
    EXPECT_EQ(SimpleTutorial::Instance(), tutorial);
    tutorial->Begin();
    EXPECT_EQ(begun, 0);
    Step();
    EXPECT_EQ(begun, 1);
}

TEST_F(SimpleTutorialTest, ACompletedTutorialDoesNotBeginAgain) {
    // Stored after the scene has loaded, so the tutorial must look the flag up when asked instead
    // of remembering it from its start.
    engine::PlayerPrefs::SetInt("tutComplete", 1);
    EXPECT_TRUE(tutorial->Completed());
    tutorial->Begin();
    StepFrames(2);
    EXPECT_EQ(begun, 0);
}

}  // namespace
