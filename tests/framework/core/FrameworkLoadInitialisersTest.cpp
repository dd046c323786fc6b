/*
 * Runs one start-up, scene change and absence with the framework's initialisers in listed and in
 * reversed order, and expects the same events from both. Listeners on the scene loader, the
 * behaviour broadcaster, the session detector and the focus broadcaster all write to one shared
 * story, so the check covers the order between modules as well as the events themselves.
 */
#include "framework/core/FrameworkLoadInitialisers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/ObjectSearch.h"
#include "engine/time/FakeClock.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/NewSessionDetector.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using engine::InitialiserOrder;
using engine::Scene;
using testing_support::Story;
using Vorn::SceneLoader;
using Vorn::General::AppFocusMethodBroadcaster;
using Vorn::General::BehaviourEventBroadcaster;
using Vorn::General::NewSessionDetector;

// No module may rely on another's initialiser having run first: the same start-up, scene
// change and absence tell the same story whichever way round the list runs.
class FrameworkLoadInitialisersTest : public testing_support::FrameworkTest,
                                      public ::testing::WithParamInterface<InitialiserOrder> {
protected:
    // The base class receives the order first, so the listeners below are added after it has been
    // set up. The fake clock lets the test pass half an hour without waiting.
    FrameworkLoadInitialisersTest() : FrameworkTest(GetParam()), clock(engine::FakeClock::Install()) {
        for (const char* name : {"", "Game", "Next"}) AddScene(name);
        SceneLoader::LoadedFirstValidSceneAction().Add([this] { story.push_back("first valid scene"); });
        SceneLoader::LoadedSceneAction().Add([this](Scene scene) { story.push_back("loaded " + scene.Name()); });
        SceneLoader::PreUnloadSceneAction().Add([this](Scene scene) { story.push_back("pre-unload " + scene.Name()); });
        BehaviourEventBroadcaster::SceneStartAction().Add([this] { story.push_back("scene start"); });
        BehaviourEventBroadcaster::UpdateAction().Add([this] { ++updates; });
        NewSessionDetector::DetectedNewSessionAction().Add([this] { story.push_back("new session"); });
        AppFocusMethodBroadcaster::OnAppFocusAction().Add(
            [this](bool focus, AppFocusMethodBroadcaster::MethodInfo info) {
                story.push_back(std::string(focus ? "gain " : "loss ") + (info ? info->TriggerMethod() : "player"));
            });
    }

    engine::FakeClock& clock;
    // Counted and not written to the story, because updates come every frame and would drown the
    // other events.
    int updates = 0;
};

TEST_P(FrameworkLoadInitialisersTest, StartUpSceneChangeAndAbsenceAgree) {
    // The scene with the empty name leaves no trace in the story; the first valid scene is the one
    // named Game.
    LoadNow("");
    LoadNow("Game");
    AdvanceSeconds(1.5);
    // Set before the app goes away, and reported for both the loss and the gain that follows.
    AppFocusMethodBroadcaster::SetAppFocusTriggerInfo("watch_ad");
    GoToBackground();
    // An absence of 31 minutes is long enough to count as a new session, hence the second such
    // entry after the gain.
    clock.Advance(engine::TimeSpan::FromMinutes(31));
    ComeBack();
    SceneLoader::LoadScene("Next");
    Step();

    EXPECT_EQ(story, (Story{"first valid scene", "new session", "loaded Game", "scene start", "loss watch_ad",
                            "gain watch_ad", "new session", "pre-unload Game", "loaded Next", "scene start"}));
    // One broadcaster has to outlive the scene changes; a second one would repeat its events.
    EXPECT_EQ(engine::FindObjectsOfType<BehaviourEventBroadcaster>().size(), 1u);
    EXPECT_GT(updates, 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Orders, FrameworkLoadInitialisersTest,
                         ::testing::Values(InitialiserOrder::AsListed, InitialiserOrder::Reversed),
                         [](const auto& info) {
                             return info.param == InitialiserOrder::AsListed ? std::string("AsListed")
                                                                             : std::string("Reversed");
                         });

}  // namespace
