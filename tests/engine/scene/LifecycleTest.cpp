/*
 * Records the callbacks that behaviours receive and compares their sequence with the one expected,
 * over creation, activation, reparenting, destruction and exceptions. The orders rest on a few
 * rules: Awake and OnEnable run as soon as a behaviour may be active, Start comes in a frame
 * before the first Update, the Updates of a frame precede its LateUpdates, and destroyed
 * behaviours are torn down at the frame's end. Many cases act from a hook inside another
 * behaviour's Update, because there the set of behaviours changes while the frame is working
 * through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace {

using engine::GameObject;
using testing_support::CallList;
using testing_support::Recorder;

class LifecycleTest : public testing_support::EngineTest {};

// The setup functions of the table capture nothing and so cannot reach the fixture's own Step;
// this free function gives them a frame of one sixtieth of a second.
void Frame() { engine::FrameLoop::Step(1.0f / 60.0f); }

// Each case builds its objects into a loaded scene after one settled frame, runs the given
// number of frames and compares every recorded call.
struct LifecycleCase {
    const char* name;
    std::function<void(CallList&)> setup;
    int frames;
    CallList expected;
};

TEST_F(LifecycleTest, CallbackOrders) {
    const LifecycleCase cases[] = {
        {"added between frames",
         [](CallList& calls) { GameObject::Create("A")->AddComponent<Recorder>(&calls); },
         2,
         {"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate", "A:Update", "A:LateUpdate"}},
        {"added during another's Update starts before its first Update, next frame",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             // Gets Awake, Start and the first Update over with, so that clearing the list leaves
             // just the effects of the hook.
             Frame();
             calls.clear();
             a->onUpdate = [&calls, a] {
                 // The hook removes itself to act once; otherwise the second frame would create
                 // another B.
                 a->onUpdate = nullptr;
                 // B wakes inside this call but gets no Update or LateUpdate in the current frame.
                 // In the next one its Start comes before even the older A's Update.
                 GameObject::Create("B")->AddComponent<Recorder>(&calls);
             };
         },
         2,
         {"A:Update", "B:Awake", "B:OnEnable", "A:LateUpdate", "B:Start", "A:Update", "B:Update", "A:LateUpdate",
          "B:LateUpdate"}},
        {"destroyed during another's Update gets no more callbacks but OnDisable, OnDestroy",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             auto* b = GameObject::Create("B")->AddComponent<Recorder>(&calls);
             Frame();
             calls.clear();
             a->onUpdate = [a, b] {
                 a->onUpdate = nullptr;
                 // B's turn would come after A's in this same frame; the request alone is enough
                 // to skip it, and the teardown follows after LateUpdate.
                 engine::Destroy(b->GetGameObject());
             };
         },
         2,
         {"A:Update", "A:LateUpdate", "B:OnDisable", "B:OnDestroy", "A:Update", "A:LateUpdate"}},
        {"deactivated and reactivated: no second Awake or Start",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             Frame();
             calls.clear();
             a->GetGameObject()->SetActive(false);
             Frame();
             a->GetGameObject()->SetActive(true);
         },
         1,
         {"A:OnDisable", "A:OnEnable", "A:Update", "A:LateUpdate"}},
        {"destroyed twice: one teardown",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             Frame();
             calls.clear();
             // Three requests reach the same component, twice directly and once through its
             // object, and still give one OnDisable and one OnDestroy. Having been marked before
             // the frame, it gets no Update either.
             engine::Destroy(a);
             engine::Destroy(a);
             engine::Destroy(a->GetGameObject());
         },
         2,
         {"A:OnDisable", "A:OnDestroy"}},
        {"created under an inactive parent: Awake waits for activation",
         [](CallList& calls) {
             auto* parent = GameObject::Create("P");
             parent->SetActive(false);
             GameObject::Create("C", parent)->AddComponent<Recorder>(&calls);
             Frame();
             // A marker: nothing before it in the list means that the frame run under the inactive
             // parent called nothing.
             calls.push_back("activate");
             parent->SetActive(true);
         },
         1,
         {"activate", "C:Awake", "C:OnEnable", "C:Start", "C:Update", "C:LateUpdate"}},
        {"disabled at creation: Awake only; enabling starts it",
         [](CallList& calls) {
             auto* object = GameObject::Create("A");
             // The object is off while the component is added, which leaves time to disable it
             // before Awake. Switching the object on then wakes the component without enabling it.
             object->SetActive(false);
             auto* a = object->AddComponent<Recorder>(&calls);
             a->SetEnabled(false);
             object->SetActive(true);
             Frame();
             a->SetEnabled(true);
         },
         1,
         {"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}},
        {"destroyed before it ever woke: no callbacks at all",
         [](CallList& calls) {
             auto* object = GameObject::Create("A");
             object->SetActive(false);
             object->AddComponent<Recorder>(&calls);
             // OnDisable and OnDestroy answer an earlier OnEnable and Awake; as the object never
             // woke, neither is due.
             engine::Destroy(object);
         },
         1,
         {}},
        {"component destroyed alone leaves its object and siblings",
         [](CallList& calls) {
             auto* object = GameObject::Create("A");
             // The label given here stands in the record in place of the object's name, which both
             // components share.
             auto* first = object->AddComponent<Recorder>(&calls, "first");
             object->AddComponent<Recorder>(&calls, "second");
             Frame();
             calls.clear();
             // The component misses the updates of the coming frame, but its teardown waits until
             // that frame's end, after the LateUpdate of its sibling.
             engine::Destroy(first);
         },
         2,
         {"second:Update", "second:LateUpdate", "first:OnDisable", "first:OnDestroy", "second:Update",
          "second:LateUpdate"}},
        {"reactivated during another's Update, frames after it was deactivated: updated in that frame",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             auto* b = GameObject::Create("B")->AddComponent<Recorder>(&calls);
             Frame();
             b->GetGameObject()->SetActive(false);
             Frame();
             Frame();
             calls.clear();
             // B comes after A in the update order, so when this hook switches it on it is still
             // reached in the same frame, without a second Start.
             a->onUpdate = [a, b] {
                 a->onUpdate = nullptr;
                 b->GetGameObject()->SetActive(true);
             };
         },
         1,
         {"A:Update", "B:OnEnable", "B:Update", "A:LateUpdate", "B:LateUpdate"}},
        {"parent deactivated during another's Update: no Update of its own that frame",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             auto* parent = GameObject::Create("P");
             GameObject::Create("C", parent)->AddComponent<Recorder>(&calls);
             Frame();
             calls.clear();
             a->onUpdate = [a, parent] {
                 a->onUpdate = nullptr;
                 // C is disabled at once, inside A's Update, through its parent, and then gets
                 // neither Update nor LateUpdate in this frame.
                 parent->SetActive(false);
             };
         },
         1,
         {"A:Update", "C:OnDisable", "A:LateUpdate"}},
        {"moved under an inactive parent during another's Update, then back: disabled, enabled",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             auto* off = GameObject::Create("Off");
             off->SetActive(false);
             auto* b = GameObject::Create("B")->AddComponent<Recorder>(&calls);
             Frame();
             calls.clear();
             // Each hook copies what it needs before it replaces itself.
             a->onUpdate = [&calls, a, b, off] {
                 // The first frame moves B away before its turn, so it is disabled and not
                 // updated.
                 b->GetGameObject()->SetParent(off);
                 a->onUpdate = [&calls, a, b] {
                     CallList& list = calls;
                     GameObject* moved = b->GetGameObject();
                     a->onUpdate = nullptr;
                     moved->SetParent(nullptr);
                     // The marker after SetParent shows that OnEnable runs inside that call; B's
                     // Update follows later in the same frame.
                     list.push_back("back");
                 };
             };
         },
         2,
         {"A:Update", "B:OnDisable", "A:LateUpdate", "A:Update", "B:OnEnable", "back", "B:Update", "A:LateUpdate",
          "B:LateUpdate"}},
        {"parent destroyed during another's Update: its child gets no more Updates",
         [](CallList& calls) {
             auto* a = GameObject::Create("A")->AddComponent<Recorder>(&calls);
             auto* parent = GameObject::Create("P");
             GameObject::Create("C", parent)->AddComponent<Recorder>(&calls);
             Frame();
             calls.clear();
             a->onUpdate = [a, parent] {
                 a->onUpdate = nullptr;
                 // Unlike with deactivation, C's OnDisable waits for the frame's end, after A's
                 // LateUpdate, but its Update is dropped at once.
                 engine::Destroy(parent);
             };
         },
         1,
         {"A:Update", "A:LateUpdate", "C:OnDisable", "C:OnDestroy"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime fresh;  // each case on its own runtime
        engine::Log::SetSink([](const engine::LogLine&) {});
        AddScene("Main");
        LoadNow("Main");
        CallList calls;
        c.setup(calls);
        StepFrames(c.frames);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(LifecycleTest, AwakeOfATemplateRunsAfterTheWholeTreeIsBuilt) {
    AddScene("Main");
    LoadNow("Main");
    CallList calls;
    bool childSeenInAwake = false;
    engine::Template box{"Box", [&](GameObject& root) {
                             auto* r = root.AddComponent<Recorder>(&calls);
                             // The hook is set after AddComponent, so it takes effect only because
                             // Awake waits until the builder has returned. Lid is made later still
                             // and must be found.
                             r->onAwake = [&, r] {
                                 childSeenInAwake = r->GetComponentInChildren<Recorder>() != nullptr &&
                                                    r->GetGameObject()->Find("Lid") != nullptr;
                             };
                             GameObject::Create("Lid", &root)->AddComponent<Recorder>(&calls);
                         }};
    GameObject* parent = GameObject::Create("Shelf");
    GameObject* made = engine::Instantiate(box, parent);
    EXPECT_TRUE(childSeenInAwake);
    EXPECT_EQ(made->GetParent(), parent);
    EXPECT_EQ(calls, (CallList{"Box:Awake", "Box:OnEnable", "Lid:Awake", "Lid:OnEnable"}));
}

TEST_F(LifecycleTest, ExceptionInOneUpdateDoesNotStopTheNext) {
    AddScene("Main");
    LoadNow("Main");
    CallList calls;
    auto* a = GameObject::Create("Thrower")->AddComponent<Recorder>(&calls);
    // This hook stays, so it throws in both frames and the error is counted twice; the thrower is
    // not disabled and keeps its LateUpdate.
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    GameObject::Create("Next")->AddComponent<Recorder>(&calls);
    StepFrames(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Next:Update"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Thrower:LateUpdate"), 2);
    EXPECT_EQ(engine::Log::CountContaining("Exception in Update of 'Thrower': boom", engine::LogLevel::Error), 2u);
}

// The frame stops calling the empty Update and LateUpdate of a behaviour once it has met
// them; its own ones, in a class of its own or one between, it keeps calling, also after a pause.
TEST_F(LifecycleTest, OnlyTheEmptyUpdatesAreLeftOut) {
    // This type and the next each override one of the two callbacks, so leaving out the empty one
    // must not cost them the other.
    struct UpdateOnly : engine::Behaviour {
        CallList* calls = nullptr;
        void Update() override { calls->push_back(Name() + ":Update"); }
    };
    struct LateOnly : engine::Behaviour {
        CallList* calls = nullptr;
        void LateUpdate() override { calls->push_back(Name() + ":LateUpdate"); }
    };
    // Inherits its Update from a class between it and Behaviour, and must be called although it
    // declares none itself.
    struct FromItsBase : UpdateOnly {};
    AddScene("Main");
    LoadNow("Main");
    CallList calls;
    auto* early = GameObject::Create("U")->AddComponent<UpdateOnly>();
    auto* late = GameObject::Create("L")->AddComponent<LateOnly>();
    auto* derived = GameObject::Create("D")->AddComponent<FromItsBase>();
    // The list is set after the components were added but before the first frame, in which the
    // pointer is first used. The cast gives the elements of the braced list one type.
    for (UpdateOnly* b : {early, static_cast<UpdateOnly*>(derived)}) b->calls = &calls;
    late->calls = &calls;
    StepFrames(2);
    const CallList oneFrame{"U:Update", "D:Update", "L:LateUpdate"};
    CallList twoFrames = oneFrame;
    twoFrames.insert(twoFrames.end(), oneFrame.begin(), oneFrame.end());
    EXPECT_EQ(calls, twoFrames);

    calls.clear();
    late->GetGameObject()->SetActive(false);
    early->SetEnabled(false);
    Step();
    EXPECT_EQ(calls, (CallList{"D:Update"}));
    late->GetGameObject()->SetActive(true);
    early->SetEnabled(true);
    calls.clear();
    Step();
    // U stands before D again although it was enabled later: a pause does not cost a behaviour its
    // place.
    EXPECT_EQ(calls, oneFrame);
}

TEST_F(LifecycleTest, ExceptionInAwakeStillEnablesAndStarts) {
    AddScene("Main");
    LoadNow("Main");
    CallList calls;
    auto* object = GameObject::Create("A");
    // Off at first, so that the hook is in place before Awake; on an active object AddComponent
    // would have woken the component already.
    object->SetActive(false);
    auto* a = object->AddComponent<Recorder>(&calls);
    a->onAwake = [] { throw std::runtime_error("bad"); };
    object->SetActive(true);
    Step();
    // The throw ends the hook, not the life cycle: OnEnable, Start and the updates follow as
    // usual.
    EXPECT_EQ(calls, (CallList{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}));
    EXPECT_TRUE(LogContains("Exception in Awake of 'A': bad"));
}

}  // namespace
