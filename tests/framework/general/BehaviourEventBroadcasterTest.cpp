#include "framework/general/BehaviourEventBroadcaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "support/Recorder.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using engine::GameObject;
using testing_support::CallList;
using testing_support::Recorder;
using Vorn::General::BehaviourEventBroadcaster;

class BehaviourEventBroadcasterTest : public testing_support::FrameworkTest {
protected:
    BehaviourEventBroadcasterTest() {
        AddScene("");
        for (const char* name : {"A", "B"})
            AddScene(name, [this, name](engine::Scene&) {
                GameObject::Create(std::string(name) + "Object")->AddComponent<Recorder>(&calls);
            });
        BehaviourEventBroadcaster::UpdateAction().Add([this] { ++updates; });
        BehaviourEventBroadcaster::LateFrameAction().Add([this] { ++lateFrames; });
    }

    static std::size_t BroadcasterCount() { return engine::FindObjectsOfType<BehaviourEventBroadcaster>().size(); }

    CallList calls;
    int updates = 0;
    int lateFrames = 0;
};

TEST_F(BehaviourEventBroadcasterTest, NothingFlowsBeforeTheFirstValidScene) {
    LoadNow("");
    StepFrames(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(lateFrames, 0);
    EXPECT_EQ(BroadcasterCount(), 0u);
}

TEST_F(BehaviourEventBroadcasterTest, OnePersistentBroadcasterRaisesEachFrameAcrossLoads) {
    LoadNow("A");
    ASSERT_EQ(BroadcasterCount(), 1u);
    auto* broadcaster = engine::FindObjectOfType<BehaviourEventBroadcaster>();
    EXPECT_EQ(broadcaster->Name(), "BehaviourEventBroadcaster");
    EXPECT_EQ(broadcaster->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());

    LoadNow("B");
    updates = lateFrames = 0;
    StepFrames(4);
    EXPECT_EQ(BroadcasterCount(), 1u);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(lateFrames, 4);
}

TEST_F(BehaviourEventBroadcasterTest, SceneStartFollowsTheStartOfAValidScenesOwnObjects) {
    BehaviourEventBroadcaster::SceneStartAction().Add([this] { calls.push_back("SceneStart"); });
    LoadNow("A");
    LoadNow("B");
    StepFrames(2);
    auto sceneStarts = std::count(calls.begin(), calls.end(), "SceneStart");
    EXPECT_EQ(sceneStarts, 2);
    auto firstStart = std::find(calls.begin(), calls.end(), "SceneStart");
    EXPECT_LT(std::find(calls.begin(), calls.end(), "AObject:Start"), firstStart);
    auto secondStart = std::find(firstStart + 1, calls.end(), "SceneStart");
    EXPECT_LT(std::find(calls.begin(), calls.end(), "BObject:Start"), secondStart);
    EXPECT_GT(std::find(calls.begin(), calls.end(), "BObject:Awake"), firstStart);
    // The trigger goes away with its first start.
    EXPECT_TRUE(engine::FindObjectsOfType<BehaviourEventBroadcaster::SceneStartTrigger>(true).empty());
}

TEST_F(BehaviourEventBroadcasterTest, FocusAndPauseArriveInTheEnginesOrder) {
    LoadNow("A");
    BehaviourEventBroadcaster::ApplicationFocusAction().Add(
        [this](bool focus) { story.push_back(focus ? "focus" : "no focus"); });
    BehaviourEventBroadcaster::ApplicationPauseAction().Add(
        [this](bool paused) { story.push_back(paused ? "paused" : "resumed"); });
    GoToBackground();
    ComeBack();
    EXPECT_EQ(story, (testing_support::Story{"no focus", "paused", "resumed", "focus"}));
}

TEST_F(BehaviourEventBroadcasterTest, QuittingRaisesTheQuitEventOnceWithTheFlagSet) {
    LoadNow("A");
    int quits = 0;
    BehaviourEventBroadcaster::ApplicationQuitAction().Add([&] {
        ++quits;
        EXPECT_TRUE(BehaviourEventBroadcaster::IsQuitting());
    });
    EXPECT_FALSE(BehaviourEventBroadcaster::IsQuitting());
    engine::Application::Quit();
    StepFrames(3);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(BehaviourEventBroadcaster::IsQuitting());
    EXPECT_TRUE(engine::Application::ShouldExit());
}

}  // namespace
