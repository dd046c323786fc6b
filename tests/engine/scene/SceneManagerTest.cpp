/*
 * Loads and unloads scenes and checks the order of teardown, notifications and waking, together
 * with the identity of scene handles. A request only queues the work: nothing is torn down or
 * built until the next frame, so the tests ask first and then step. Recorders in the scenes and
 * the three event subscriptions write to one shared list, so the order between callbacks and
 * events can be compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using testing_support::CallList;
using testing_support::Recorder;

class SceneManagerTest : public testing_support::EngineTest {
protected:
    SceneManagerTest() {
        for (const char* name : {"A", "B", "C"}) {
            std::string label = std::string(name) + "obj";
            // The builder runs later, at each load of the scene, so it copies the label, which
            // ends with this pass of the loop.
            AddScene(name, [this, label](Scene&) { GameObject::Create(label)->AddComponent<Recorder>(&calls); });
        }
        loaded = SceneManager::SceneLoaded().Subscribe([this](Scene s, LoadSceneMode mode) {
            calls.push_back("loaded:" + s.Name() + (mode == LoadSceneMode::Single ? ":Single" : ":Additive"));
        });
        unloaded =
            SceneManager::SceneUnloaded().Subscribe([this](Scene s) { calls.push_back("unloaded:" + s.Name()); });
        activeChanged = SceneManager::ActiveSceneChanged().Subscribe([this](Scene from, Scene to) {
            // The previous scene is already unloaded here, so it names nothing.
            calls.push_back("active:" + from.Name() + "->" + to.Name());
            // Kept because the name is empty by now; the handle can still be compared with the one
            // from the load.
            previousActive = from;
        });
    }

    // Calls of the one frame that follows.
    CallList FrameCalls() {
        calls.clear();
        Step();
        return calls;
    }

    CallList calls;
    Scene previousActive;
    engine::EventHandle loaded, unloaded, activeChanged;
};

TEST_F(SceneManagerTest, SingleLoadTearsDownOldScenesBeforeTheNewOneWakes) {
    Scene a = LoadNow("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    Step();
    SceneManager::LoadScene("C");
    // Both objects are disabled before either is destroyed. The active scene changes before the
    // object of C wakes, and the loaded notification comes after OnEnable but before Start.
    EXPECT_EQ(FrameCalls(), (CallList{"Aobj:OnDisable", "Bobj:OnDisable", "Aobj:OnDestroy", "Bobj:OnDestroy",
                                      "unloaded:A", "unloaded:B", "active:->C", "Cobj:Awake", "Cobj:OnEnable",
                                      "loaded:C:Single", "Cobj:Start", "Cobj:Update", "Cobj:LateUpdate"}));
    EXPECT_EQ(previousActive, a);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "C");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndItsObjects) {
    LoadNow("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    // The new object starts before the older one's Update and joins this same frame. No entry for
    // an active change appears, as A stays active.
    EXPECT_EQ(FrameCalls(), (CallList{"Bobj:Awake", "Bobj:OnEnable", "loaded:B:Additive", "Bobj:Start", "Aobj:Update",
                                      "Bobj:Update", "Aobj:LateUpdate", "Bobj:LateUpdate"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1).Name(), "B");
}

TEST_F(SceneManagerTest, AsyncLoadCompletesAtTheNextFrameAfterTheLoadedNotification) {
    auto operation = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(operation);
    auto done = operation->Completed().Subscribe([&] { calls.push_back("completed"); });
    EXPECT_FALSE(operation->IsDone());
    CallList frame = FrameCalls();
    EXPECT_TRUE(operation->IsDone());
    ASSERT_GE(frame.size(), 4u);
    // With no scene to unload, the three entries before this are the active change, Awake and
    // OnEnable.
    EXPECT_EQ(frame[3], "loaded:B:Single");
    EXPECT_EQ(frame[4], "completed");
    Step();
    // Nothing clears the list before the second step, so it covers both frames and shows that
    // completion is announced once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "completed"), 1);
}

TEST_F(SceneManagerTest, SceneIdentityFollowsTheLoad) {
    Scene asked = SceneManager::LoadScene(0);
    EXPECT_TRUE(asked.IsValid());
    EXPECT_FALSE(asked.IsLoaded());
    EXPECT_EQ(asked.Name(), "A");
    EXPECT_EQ(asked.BuildIndex(), 0);
    Step();
    EXPECT_TRUE(asked.IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), asked);
    EXPECT_EQ(SceneManager::GetSceneByName("A"), asked);
    EXPECT_EQ(asked.RootCount(), 1u);

    SceneManager::LoadScene("A");  // the same scene again is a new scene
    Step();
    // Handles compare by load, not by name: the first A is gone, its handle invalid and its name
    // empty.
    EXPECT_NE(SceneManager::GetActiveScene(), asked);
    EXPECT_FALSE(asked.IsValid());
    EXPECT_EQ(asked.Name(), "");
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneActivatesTheNextAndTheLastIsRefused) {
    LoadNow("A");
    Scene b = LoadNow("B", LoadSceneMode::Additive);
    Scene a = SceneManager::GetSceneByName("A");
    auto operation = SceneManager::UnloadSceneAsync(a);
    ASSERT_TRUE(operation);
    // The active scene passes to B within the unloading frame, ahead of B's Update; the old name
    // is empty because A is already unloaded.
    EXPECT_EQ(FrameCalls(), (CallList{"Aobj:OnDisable", "Aobj:OnDestroy", "unloaded:A", "active:->B", "Bobj:Update",
                                      "Bobj:LateUpdate"}));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene(), b);

    // The refusal comes at once as a null operation, not at the next frame; the persistent scene
    // is refused the same way.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(b), nullptr);
    EXPECT_TRUE(LogContains("it is the last loaded scene"));
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::PersistentScene()), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndGiveNothing) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
    // Three scenes are registered, so the valid indices are 0 to 2; 7 and -1 lie on either side.
    EXPECT_FALSE(SceneManager::LoadScene(7).IsValid());
    EXPECT_EQ(SceneManager::LoadSceneAsync(-1), nullptr);
    EXPECT_TRUE(LogContains("Scene 'Nowhere' is not in the build list"));
    EXPECT_TRUE(LogContains("Build index 7 is not in the build list (3 scenes)"));
    Step();
    EXPECT_EQ(SceneManager::SceneCount(), 0);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSingleLoads) {
    LoadNow("A");
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>(&calls);
    // Moves the object to the persistent scene at once, before the load that clears A.
    keeper->KeepAcrossSceneLoads();
    EXPECT_EQ(keeper->GetScene(), SceneManager::PersistentScene());
    LoadNow("B");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Keeper:OnDisable"), 0);
    EXPECT_EQ(keeper->GetScene(), SceneManager::PersistentScene());
    EXPECT_TRUE(SceneManager::PersistentScene().IsLoaded());
    EXPECT_EQ(SceneManager::SceneCount(), 1);  // the persistent scene is not counted

    GameObject* child = GameObject::Create("Child", keeper);
    // The child already lives in a kept tree, but the call still logs a message because it is not
    // a root.
    child->KeepAcrossSceneLoads();
    EXPECT_TRUE(LogContains("Only root objects are kept across scene loads"));
}

TEST_F(SceneManagerTest, LoadInitialisersRunOnceBeforeTheFirstBuilder) {
    CallList order;
    // Reversed order gives three, two, one. The middle one throws and leaves no entry, but "one"
    // still runs; the second load of the scene adds just another "build".
    runtime.SetLoadInitialisers({{"one", [&] { order.push_back("one"); }},
                                 {"two", [&] { throw std::runtime_error("broken"); }},
                                 {"three", [&] { order.push_back("three"); }}},
                                engine::InitialiserOrder::Reversed);
    AddScene("Probe", [&](Scene&) { order.push_back("build"); });
    LoadNow("Probe");
    LoadNow("Probe");
    EXPECT_EQ(order, (CallList{"three", "one", "build", "build"}));
    EXPECT_TRUE(LogContains("Load initialiser two failed: broken"));
}

TEST_F(SceneManagerTest, ThrowingBuilderIsLoggedAndTheSceneStillLoads) {
    AddScene("Broken", [](Scene&) {
        // Made before the throw and kept: it is the one root counted below.
        GameObject::Create("Half");
        throw std::runtime_error("oops");
    });
    Scene scene = LoadNow("Broken");
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_EQ(scene.RootCount(), 1u);
    EXPECT_TRUE(LogContains("Exception in the builder of scene 'Broken': oops"));
}

}  // namespace
