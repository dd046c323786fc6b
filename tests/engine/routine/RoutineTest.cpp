/*
 * Runs coroutines on a behaviour and checks in which frame each part executes, how a nested one
 * hands control back, and when a stopped one is freed. StartCoroutine runs a routine at once up to
 * its first wait; after that it moves on when a test steps a frame or advances the time. The
 * routines write to a shared list, so comparing it between steps shows what ran and in which
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using Steps = std::vector<std::string>;

struct Host : engine::Behaviour {};

// Sets its flag when destroyed, to show that a stopped routine's frame is freed.
struct FrameProbe {
    explicit FrameProbe(bool* freed) : freed(freed) {}
    ~FrameProbe() { *freed = true; }
    bool* freed;
};

class RoutineTest : public testing_support::EngineTest {
protected:
    RoutineTest() {
        AddScene("Main");
        LoadNow("Main");
        host = GameObject::Create("Host")->AddComponent<Host>();
    }

    int Frame() const { return Time::FrameCount(); }

    Host* host = nullptr;
    Steps steps;
};

// Writes its entry before each wait, so the first one comes from within StartCoroutine. With two
// frames begun in frame 10 it writes "frame 10", "frame 11" and, in frame 12, "done". The list is
// taken by reference and must outlive the routine.
Routine CountFrames(Steps& steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        steps.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
    }
    steps.push_back("done");
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    int start = Frame();
    host->StartCoroutine(CountFrames(steps, 2));
    EXPECT_EQ(steps, (Steps{"frame " + std::to_string(start)}));
    StepFrames(3);
    EXPECT_EQ(steps, (Steps{"frame " + std::to_string(start), "frame " + std::to_string(start + 1), "done"}));
    EXPECT_EQ(host->RunningCoroutineCount(), 0u);
}

// The host has no routine and no callback of its own until another behaviour's Update gives it
// a routine, which then goes on frame by frame; a disabled host's routine too.
TEST_F(RoutineTest, StartedOnAnIdleHostDuringAnotherUpdateItGoesOnFromTheNextFrame) {
    testing_support::CallList calls;
    auto* starter = GameObject::Create("Starter")->AddComponent<testing_support::Recorder>(&calls);
    StepFrames(2);
    host->SetEnabled(false);
    const int start = Frame() + 1;
    starter->onUpdate = [this, starter] {
        // Clearing onUpdate can destroy this lambda and its captures while it runs, so what is
        // needed afterwards is copied to locals first.
        Host* idle = host;
        Steps& record = steps;
        starter->onUpdate = nullptr;
        idle->StartCoroutine(CountFrames(record, 2));
    };
    StepFrames(3);
    EXPECT_EQ(steps, (Steps{"frame " + std::to_string(start), "frame " + std::to_string(start + 1), "done"}));
}

Routine Wait(Steps& steps, bool realtime, float seconds) {
    if (realtime)
        co_await engine::WaitForSecondsRealtime{seconds};
    else
        co_await engine::WaitForSeconds{seconds};
    steps.push_back("after " + std::to_string(Time::UnscaledTime()).substr(0, 4));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Time::SetTimeScale(0);
    host->StartCoroutine(Wait(steps, false, 1.0f));
    host->StartCoroutine(Wait(steps, true, 1.0f));
    // At scale 0 scaled time stands still, so the scaled wait cannot end however far the clock
    // advances; the real-time wait needs 1.0 s and has had 0.9 s.
    AdvanceSeconds(0.9);
    EXPECT_TRUE(steps.empty());
    AdvanceSeconds(5.0);
    EXPECT_EQ(steps.size(), 1u);  // only the real-time wait ended
    Time::SetTimeScale(2.0f);
    // At scale 2, 0.51 s of real time is 1.02 s of scaled time, just over the 1.0 s asked for.
    AdvanceSeconds(0.51);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineTest, WaitUntilIsAskedFromTheNextFrame) {
    bool open = true;
    int asked = 0;
    // The lambda has no captures because it is a temporary that dies with this statement, while
    // the routine lives on. Its parameters are kept in the coroutine's frame, so the inner lambda
    // may refer to them in later frames.
    host->StartCoroutine([](Steps& s, bool& o, int& a) -> Routine {
        co_await engine::WaitUntil{[&] {
            ++a;
            return o;
        }};
        s.push_back("through");
    }(steps, open, asked));
    // The condition is already true, yet it has not been asked: even an open wait costs one frame.
    EXPECT_EQ(asked, 0);
    Step();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(steps, (Steps{"through"}));
}

Routine Inner(Steps& steps, bool fail) {
    steps.push_back("inner start");
    co_await NextFrame{};
    if (fail) throw std::runtime_error("inner broke");
    steps.push_back("inner end");
}

Routine Outer(Steps& steps, bool fail) {
    steps.push_back("outer start");
    try {
        // An exception that ends the inner routine is thrown again from this co_await, so an
        // ordinary catch handles it.
        co_await Inner(steps, fail);
    } catch (const std::exception& e) {
        steps.push_back(std::string("caught ") + e.what());
    }
    steps.push_back("outer end");
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerWhenItEnds) {
    host->StartCoroutine(Outer(steps, false));
    EXPECT_EQ(steps, (Steps{"outer start", "inner start"}));
    Step();
    EXPECT_EQ(steps, (Steps{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, ExceptionInANestedRoutineReachesItsCaller) {
    host->StartCoroutine(Outer(steps, true));
    Step();
    EXPECT_EQ(steps, (Steps{"outer start", "inner start", "caught inner broke", "outer end"}));
}

TEST_F(RoutineTest, UncaughtExceptionIsLoggedAndEndsOnlyThatRoutine) {
    host->StartCoroutine(Inner(steps, true));
    // After two steps this routine has written its third entry and is still waiting to write
    // "done", so it is the one counted below.
    host->StartCoroutine(CountFrames(steps, 3));
    StepFrames(2);
    EXPECT_TRUE(LogContains("Exception in a routine of 'Host': inner broke"));
    EXPECT_EQ(host->RunningCoroutineCount(), 1u);
}

// The loop has no end, so the probe is destroyed only when the frame itself is freed from outside.
Routine Forever(bool* freed) {
    FrameProbe probe(freed);
    for (;;) co_await NextFrame{};
}

Routine NestedForever(bool* outerFreed, bool* innerFreed) {
    FrameProbe probe(outerFreed);
    co_await Forever(innerFreed);
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesItsRoutines) {
    bool outerFreed = false, innerFreed = false;
    host->StartCoroutine(NestedForever(&outerFreed, &innerFreed));
    Step();
    engine::Destroy(host->GetGameObject());
    // Destroy takes effect at the end of the frame, so the routine's frame still exists here.
    EXPECT_FALSE(outerFreed);
    Step();
    EXPECT_TRUE(outerFreed);
    EXPECT_TRUE(innerFreed);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    bool freed = false;
    host->StartCoroutine(CountFrames(steps, 100));
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(steps.size(), 2u);
    host->StartCoroutine(Forever(&freed));
    host->GetGameObject()->SetActive(false);
    // Deactivation frees the frame inside SetActive, without a step in between.
    EXPECT_TRUE(freed);
    EXPECT_EQ(host->RunningCoroutineCount(), 0u);

    host->StartCoroutine(CountFrames(steps, 1));
    EXPECT_TRUE(LogContains("A routine cannot start on 'Host'"));
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndOthers) {
    bool otherFreed = false;
    auto other = host->StartCoroutine(Forever(&otherFreed));
    // The routine needs its own handle, which exists only once StartCoroutine has returned. Both
    // sides share this object, and the routine reads it after its first wait, when the handle has
    // been assigned.
    auto self = std::make_shared<engine::RoutineHandle>();
    *self = host->StartCoroutine(
        [](Host* h, std::shared_ptr<engine::RoutineHandle> me, engine::RoutineHandle o, Steps& s) -> Routine {
            co_await NextFrame{};
            h->StopCoroutine(o);
            // Stopping itself does not cut the running code short: it goes on to the next co_await
            // and is not resumed after it.
            h->StopCoroutine(*me);
            s.push_back("still running until it suspends");
            co_await NextFrame{};
            s.push_back("never");
        }(host, self, other, steps));
    StepFrames(3);
    EXPECT_TRUE(otherFreed);
    EXPECT_EQ(steps, (Steps{"still running until it suspends"}));
    EXPECT_EQ(host->RunningCoroutineCount(), 0u);
}

}  // namespace
