/*
 * Covers finding components across scenes, creating behaviours from code and keeping an object
 * alive through scene loads. The fixture registers three scenes and loads "Game", and the tests
 * then place empty marker behaviours at chosen spots and compare the search results by pointer.
 * The expected lists are ordered, so they also fix the order in which scenes and roots are
 * visited. Objects are created in whichever scene is active, which is why one test switches the
 * active scene between two creations.
 */
#include "framework/general/SceneHelper.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "framework/general/InstantiateHelper.h"
#include "framework/general/ObjectFinder.h"
#include "framework/general/PersistentComponent.h"
#include "support/Recorder.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using testing_support::CallList;
using testing_support::Recorder;
using Vorn::General::InstantiateHelper;
using Vorn::General::PersistentComponent;
using Vorn::General::SceneHelper;

// Has no behaviour of its own, so a search for this type finds just what a test has placed.
class Marker : public engine::Behaviour {};

class SceneHelperTest : public testing_support::FrameworkTest {
protected:
    SceneHelperTest() {
        for (const char* name : {"Game", "Extra", "Next"}) AddScene(name);
        LoadNow("Game");
    }

    CallList calls;
};

TEST_F(SceneHelperTest, PersistentSceneIsSearchedOnlyWhenAsked) {
    // The first argument sends the new object to the persistent scene, so a search that leaves
    // that scene out returns null.
    Marker* kept = InstantiateHelper::InstantiateBehaviour<Marker>(true, "Kept");
    EXPECT_EQ(SceneHelper::GetComponentInScene<Marker>(false), nullptr);
    EXPECT_EQ(SceneHelper::GetComponentInScene<Marker>(true), kept);
    EXPECT_EQ(SceneHelper::GetComponentsInScene<Marker>(true), (std::vector<Marker*>{kept}));
    // The search over all scenes leaves the persistent scene out, even though a marker is living
    // there.
    EXPECT_TRUE(SceneHelper::GetComponentsInAllScenes<Marker>().empty());

    Marker* local = GameObject::Create("Local")->AddComponent<Marker>();
    // The active scene is searched before the persistent one, so the newer local marker wins
    // although the kept one was created first.
    EXPECT_EQ(SceneHelper::GetComponentInScene<Marker>(true), local);
    EXPECT_EQ(SceneHelper::GetComponentsInScene<Marker>(true), (std::vector<Marker*>{local, kept}));
}

TEST_F(SceneHelperTest, BehavioursOfAllLoadedScenesIncludeInactiveOnesInSceneOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    Marker* inGame = hidden->AddComponent<Marker>();
    LoadNow("Extra", engine::LoadSceneMode::Additive);
    // Without this switch the next object would be created in "Game", and the search of the active
    // scene would find nothing of "Extra".
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Extra"));
    Marker* inExtra = GameObject::Create("InExtra")->AddComponent<Marker>();

    EXPECT_EQ(SceneHelper::GetLoadedScenes().size(), 2u);
    // "Game" was loaded first, so its marker leads even though "Extra" is now the active scene.
    EXPECT_EQ(SceneHelper::GetComponentsInAllScenes<Marker>(), (std::vector<Marker*>{inGame, inExtra}));
    EXPECT_EQ(SceneHelper::GetAllBehavioursInActiveScene(), (std::vector<engine::Behaviour*>{inExtra}));
    EXPECT_EQ(SceneHelper::GetComponentInScene<Marker>(SceneManager::GetSceneByName("Game")), inGame);
}

TEST_F(SceneHelperTest, ObjectFinderFindsAnInactiveChildOfTheSecondRoot) {
    // The first root carries another component type, so the search has to move on to the second
    // root.
    GameObject::Create("First")->AddComponent<Recorder>(&calls);
    GameObject* second = GameObject::Create("Second");
    GameObject* child = GameObject::Create("Child", second);
    child->SetActive(false);
    Marker* hidden = child->AddComponent<Marker>();
    Marker* third = GameObject::Create("Third")->AddComponent<Marker>();
    // The inactive child under the second root comes before the active third root: root order
    // decides, not the active state.
    EXPECT_EQ(ObjectFinder::FindObjectOfType<Marker>(), hidden);
    EXPECT_EQ(ObjectFinder::FindAllObjectsOfType<Marker>(), (std::vector<Marker*>{hidden, third}));
}

TEST_F(SceneHelperTest, InstantiatedBehaviourIsNamedAfterItsTypeUnlessNamed) {
    auto* unnamed = InstantiateHelper::InstantiateBehaviour<PersistentComponent>(false);
    EXPECT_EQ(unnamed->Name(), "PersistentComponent");
    auto* named = InstantiateHelper::InstantiateBehaviour<Marker>(false, "Timer");
    EXPECT_EQ(named->Name(), "Timer");
    EXPECT_EQ(named->GetGameObject()->GetScene(), SceneManager::GetActiveScene());
}

TEST_F(SceneHelperTest, PersistentComponentKeepsItsObjectAcrossSceneLoads) {
    // Weak references are needed because the load destroys one of the two objects; a plain pointer
    // to it would dangle instead of testing false.
    engine::WeakRef<PersistentComponent> kept = GameObject::Create("Kept")->AddComponent<PersistentComponent>();
    engine::WeakRef<Marker> local = GameObject::Create("Local")->AddComponent<Marker>();
    LoadNow("Next");
    EXPECT_FALSE(local);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetGameObject()->GetScene(), SceneHelper::PersistentScene());
}

}  // namespace
