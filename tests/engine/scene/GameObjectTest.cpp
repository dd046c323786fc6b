/*
 * Builds small object trees and checks component searches, weak references, reparenting and
 * activity. Two rules recur: an object is active in the hierarchy only if it and its ancestors are
 * switched on, and a destroyed object stays usable until the frame ends, which is why the
 * destruction tests call Step. Changes of parent or activity take effect at once, within the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WeakRef.h"
#include "support/EngineTest.h"
#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SceneManager;
using testing_support::ExpectNear;

struct Base : engine::Behaviour {};
struct Derived : Base {};
struct Other : engine::Behaviour {};

class GameObjectTest : public testing_support::EngineTest {
protected:
    GameObjectTest() {
        AddScene("Main");
        AddScene("Side");
        LoadNow("Main");
    }
};

TEST_F(GameObjectTest, ComponentsAreFoundByBaseTypeInDepthFirstSiblingOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First", root);
    GameObject* deep = GameObject::Create("Deep", first);
    GameObject* second = GameObject::Create("Second", root);
    // Components are added in the order Second, Deep, Root, so the expected lists, which begin
    // with the root, can come only from walking the tree.
    auto* onSecond = second->AddComponent<Derived>();
    auto* onDeep = deep->AddComponent<Derived>();
    auto* onRoot = root->AddComponent<Base>();
    root->AddComponent<Other>();

    EXPECT_EQ(root->GetComponent<Base>(), onRoot);
    EXPECT_EQ(root->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(root->GetComponents<engine::Behaviour>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{onRoot, onDeep, onSecond}));
    EXPECT_EQ(onDeep->GetComponentInParent<Other>(), root->GetComponent<Other>());
    EXPECT_EQ(root->Find("First/Deep"), deep);
    EXPECT_EQ(root->Find("First/Nope"), nullptr);

    // Deep is still switched on itself; it drops out because its parent is off. Passing true
    // brings back objects that are inactive in the hierarchy.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(), (std::vector<Derived*>{onSecond}));
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(true), (std::vector<Derived*>{onDeep, onSecond}));
    EXPECT_EQ(first->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(first->GetComponentInChildren<Derived>(true), onDeep);
}

TEST_F(GameObjectTest, SearchesWalkLoadedScenesThenThePersistentOne) {
    GameObject* inactiveRoot = GameObject::Create("Sleeping");
    inactiveRoot->SetActive(false);
    auto* hidden = GameObject::Create("Child", inactiveRoot)->AddComponent<Derived>();
    auto* inMain = GameObject::Create("Awake")->AddComponent<Derived>();
    GameObject* kept = GameObject::Create("Kept");
    auto* persistent = kept->AddComponent<Derived>();
    kept->KeepAcrossSceneLoads();
    Scene side = LoadNow("Side", engine::LoadSceneMode::Additive);
    auto* inSide = GameObject::Create("InSide")->AddComponent<Derived>();
    // The additive load leaves Main active, so the object was created there and has to be moved.
    SceneManager::MoveGameObjectToScene(inSide->GetGameObject(), side);

    // The persistent object comes last although it was made before the one in Side: the order
    // follows the scenes, not creation.
    EXPECT_EQ(engine::FindObjectsOfType<Base>(), (std::vector<Base*>{inMain, inSide, persistent}));
    EXPECT_EQ(engine::FindObjectsOfType<Base>(true), (std::vector<Base*>{hidden, inMain, inSide, persistent}));
    EXPECT_EQ(engine::FindObjectsOfType<Base>(false, engine::SceneScope::LoadedScenes),
              (std::vector<Base*>{inMain, inSide}));
    EXPECT_EQ(engine::FindObjectsInScene<Derived>(side), (std::vector<Derived*>{inSide}));
    EXPECT_EQ(engine::FindObjectOfType<Derived>(true), hidden);
    EXPECT_EQ(engine::FindObjectOfType<Other>(true), nullptr);
}

TEST_F(GameObjectTest, WeakReferencesReadNullOnlyAfterTheFrameEndDestroy) {
    GameObject* object = GameObject::Create("Doomed");
    auto* component = object->AddComponent<Other>();
    engine::WeakRef<GameObject> weakObject(object);
    engine::WeakRef<Other> weakComponent(component);
    engine::Destroy(object);
    EXPECT_TRUE(object->IsDestroyRequested());
    EXPECT_EQ(weakObject.Get(), object);  // still there until the frame ends
    Step();
    EXPECT_FALSE(weakObject);
    EXPECT_FALSE(weakComponent);
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0u);
}

TEST_F(GameObjectTest, TransformCannotBeDestroyedAlone) {
    GameObject* object = GameObject::Create("Solid");
    engine::Destroy(object->GetTransform());
    Step();
    EXPECT_NE(object->GetTransform(), nullptr);
    EXPECT_TRUE(LogContains("cannot be destroyed on its own"));
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    GameObject* parent = GameObject::Create("Parent");
    auto* pt = parent->GetTransform();
    pt->SetLocalPosition({10, 0, 0});
    pt->SetLocalRotation({0, 0, std::sqrt(0.5f), std::sqrt(0.5f)});  // 90 degrees about z
    pt->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child");
    child->GetTransform()->SetLocalPosition({10, 2, 0});

    child->SetParent(parent);
    ExpectNear(child->GetTransform()->Position(), {10, 2, 0});
    // The child lies (0, 2, 0) from the parent in world space. Undoing the quarter turn gives (2,
    // 0, 0), and dividing by the scale of 2 gives (1, 0, 0). The local scale must likewise become
    // one half for the world scale to stay 1.
    ExpectNear(child->GetTransform()->LocalPosition(), {1, 0, 0});
    ExpectNear(child->GetTransform()->LossyScale(), {1, 1, 1});

    // With false the local values are kept, so (1, 0, 0) is now read as a world position and the
    // child jumps.
    child->SetParent(nullptr, false);
    ExpectNear(child->GetTransform()->Position(), {1, 0, 0});
    EXPECT_EQ(child->GetScene(), SceneManager::GetActiveScene());
    EXPECT_EQ(child->GetSiblingIndex(), 1u);
    child->SetSiblingIndex(0);
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().front(), child);
}

TEST_F(GameObjectTest, ParentingUnderADescendantIsRefused) {
    GameObject* root = GameObject::Create("Root");
    GameObject* leaf = GameObject::Create("Leaf", GameObject::Create("Mid", root));
    // Leaf is two levels below Root, so comparing with the direct parent would not reveal the
    // cycle; the second call covers the object itself.
    root->SetParent(leaf);
    EXPECT_EQ(root->GetParent(), nullptr);
    root->SetParent(root);
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_TRUE(LogContains("cannot be parented under itself or one of its children"));
}

TEST_F(GameObjectTest, MovingUnderAnInactiveParentDisablesTheBehaviours) {
    struct Counter : engine::Behaviour {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    auto* counter = GameObject::Create("Item")->AddComponent<Counter>();
    // Item was active and enabled when the counter was added. The move must call OnDisable once,
    // inside SetParent, as no frame is stepped.
    counter->GetGameObject()->SetParent(shelf);
    EXPECT_EQ(counter->disables, 1);
    EXPECT_FALSE(counter->IsActiveAndEnabled());
}

// Three generations and a loose object; after each change, who is active in the hierarchy.
TEST_F(GameObjectTest, ActiveInTheHierarchyFollowsEveryChangeAboveAnObject) {
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle", top);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    GameObject* loose = GameObject::Create("Loose");
    // The last three fields are the expected activity after the change. The changes add up, so a
    // row depends on those before it and the rows cannot be reordered freely.
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool middle, leaf, loose;
    };
    const Step steps[] = {
        {"top off", [&] { top->SetActive(false); }, false, false, true},
        {"leaf moved out to the root", [&] { leaf->SetParent(nullptr); }, false, true, true},
        {"leaf moved under the loose one", [&] { leaf->SetParent(loose); }, false, true, true},
        {"loose off", [&] { loose->SetActive(false); }, false, false, false},
        {"leaf turned off itself, loose on",
         [&] {
             // Both changes belong to one row to show that switching a parent on does not override
             // the child's own switch.
             leaf->SetActive(false);
             loose->SetActive(true);
         },
         false, false, true},
        {"leaf on again", [&] { leaf->SetActive(true); }, false, true, true},
        {"loose moved under the inactive middle", [&] { loose->SetParent(middle); }, false, false, false},
        {"top on", [&] { top->SetActive(true); }, true, true, true},
    };
    // Near the end loose, with leaf under it, hangs below middle while top is off, so all three
    // are inactive; switching top on then reaches them through three levels.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(middle->ActiveInHierarchy(), step.middle);
        EXPECT_EQ(leaf->ActiveInHierarchy(), step.leaf);
        EXPECT_EQ(loose->ActiveInHierarchy(), step.loose);
    }
    GameObject* child = GameObject::Create("Child", loose);
    loose->SetActive(false);
    // Child is on itself but its parent is off, so the new object must take account of more than
    // its direct parent's own switch from its creation on.
    EXPECT_FALSE(GameObject::Create("Born under an inactive one", child)->ActiveInHierarchy());
}

}  // namespace
