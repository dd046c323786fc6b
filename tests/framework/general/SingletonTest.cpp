/*
 * Checks how a shared instance is found, created and replaced when its scene goes. Asking for the
 * instance uses an active one from the scene if there is one and otherwise creates an object named
 * after the registered type. The fixture installs a type registry holding the two test classes
 * before it loads a scene, because those names show up in the objects and log lines compared here.
 * Several tests read the log, so it is emptied once the setup is done.
 */
#include "framework/general/Singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "framework/core/ProgramTypes.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using engine::GameObject;

// Passes itself to the base template, so each derived class has a shared instance of its own type.
class Counter : public Singleton<Counter> {
    VORN_CLASS(Counter, Singleton<Counter>)
};

// Asks for the shared instance while it is being created.
class SelfAsking : public Singleton<SelfAsking> {
    VORN_CLASS(SelfAsking, Singleton<SelfAsking>)

public:
    SelfAsking* seenInAwake = nullptr;

protected:
    // Runs while the instance is still being created, so the call re-enters the lookup from inside
    // itself.
    void Awake() override { seenInAwake = Instance(); }
};

// The closed base of each class is registered beside the class itself, and the text names given
// here are what the tests expect to read back.
void RegisterSingletonFixtureTypes(engine::TypeRegistry& registry) {
    registry.Class<Singleton<Counter>>().Of<Singleton, Counter>();
    registry.Class<Counter>("Tests.Counter");
    registry.Class<Singleton<SelfAsking>>().Of<Singleton, SelfAsking>();
    registry.Class<SelfAsking>("Tests.SelfAsking");
}

class SingletonTest : public testing_support::FrameworkTest {
protected:
    SingletonTest() {
        // Being static, the registry is built once and outlives every test; each test only selects
        // it again.
        static const auto types = Vorn::Core::BuildProgramTypes(&RegisterSingletonFixtureTypes);
        engine::UseTypeRegistry(types);
        for (const char* name : {"Game", "Other"}) AddScene(name);
        LoadNow("Game");
        engine::Log::ClearCaptured();
    }
};

TEST_F(SingletonTest, CreatesTheInstanceOnceWhenTheSceneHasNone) {
    Counter* first = Counter::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "(singleton) Tests.Counter");
    EXPECT_EQ(first->GetGameObject()->GetScene(), engine::SceneManager::GetActiveScene());
    EXPECT_TRUE(
        LogContains("[Singleton] An instance of Tests.Counter is needed in the scene, so "
                    "'(singleton) Tests.Counter (Engine.GameObject)'"));
    // The second request must return the known instance without logging, so the number of lines
    // may not change.
    std::size_t lines = CapturedLog().size();

    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(CapturedLog().size(), lines);
}

TEST_F(SingletonTest, UsesTheActiveInstanceInTheScene) {
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    // This one is created first but sits on an inactive object, so the lookup has to pass over it.
    inactive->AddComponent<Counter>();
    Counter* placed = GameObject::Create("Placed")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), placed);
    EXPECT_TRUE(LogContains("[Singleton] Using instance already created: Placed"));
}

TEST_F(SingletonTest, SeveralInstancesAreAnErrorAndTheFirstIsUsed) {
    Counter* first = GameObject::Create("First")->AddComponent<Counter>();
    GameObject::Create("Second")->AddComponent<Counter>();
    // Duplicates are reported as one error, yet the caller still gets an instance: the one created
    // first.
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(engine::Log::CountContaining("[Singleton] Something went really wrong  - there should never be more "
                                           "than 1 singleton! Reopening the scene might fix it.",
                                           engine::LogLevel::Error),
              1u);
}

TEST_F(SingletonTest, CreatedInstanceGoesWithItsSceneAndIsMadeAnewAfter) {
    // Loading another scene destroys this instance, so a weak reference is used to see that it has
    // gone.
    engine::WeakRef<Counter> first = Counter::Instance();
    LoadNow("Other");
    EXPECT_FALSE(first);
    Counter* second = Counter::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject()->GetScene().Name(), "Other");
}

// The lock is taken again on the same thread when the new instance's Awake asks for it.
TEST_F(SingletonTest, InstanceAskedForDuringItsOwnCreationIsTheSameObject) {
    SelfAsking* instance = SelfAsking::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->seenInAwake, instance);
    // Had the nested request made its own object, two would be found here.
    EXPECT_EQ(engine::FindObjectsOfType<SelfAsking>().size(), 1u);
}

}  // namespace
