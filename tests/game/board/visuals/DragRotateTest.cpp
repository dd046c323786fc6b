/*
 * Drives a turntable with hand-made pointer events and fixed frame steps, and measures how far its
 * target turns about the y axis. The component and its target sit on separate objects. Each turn
 * is measured against a rotation stored just before the action under test.
 */
#include "game/board/visuals/DragRotate.h"

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;

class DragRotateTest : public testing_support::EngineTest {
protected:
    DragRotateTest() {
        AddScene("Main");
        LoadNow("Main");
        turntable = engine::GameObject::Create("Turntable")->AddComponent<DragRotate>();
        turntable->target = engine::GameObject::Create("Item")->GetTransform();
    }
    // Degrees about y of the target, from its facing before.
    float TurnedSince(Quaternion before) const {
        // Compares the two facings as vectors, which gives a signed angle between -180 and 180. A
        // turn of more than half a circle between two readings would come out wrapped.
        const Quaternion now = turntable->target->LocalRotation();
        const engine::Vector3 forward = now * engine::Vector3::Forward();
        const engine::Vector3 was = before * engine::Vector3::Forward();
        return engine::Vector3::SignedAngle(was, forward, engine::Vector3::Up());
    }
    void DragBy(float dx) {
        engine::PointerEventData data;
        data.delta = {dx, 0};
        turntable->OnDrag(data);
    }
    DragRotate* turntable = nullptr;
};

TEST_F(DragRotateTest, UntouchedItSpinsByItself) {
    const Quaternion start = turntable->target->LocalRotation();
    StepFrames(10, 0.1f);
    // Ten frames of 0.1 s make one second, so this is a spin of 45 degrees a second.
    EXPECT_NEAR(TurnedSince(start), 45.0f, 0.01f);
}

TEST_F(DragRotateTest, ItFollowsTheDragThenCoastsSlowerEachFrame) {
    engine::PointerEventData data;
    turntable->OnBeginDrag(data);
    Quaternion before = turntable->target->LocalRotation();
    DragBy(20);
    // A drag of 20 along x turns the target by -20 degrees: one degree for each unit, with the
    // sign reversed.
    EXPECT_NEAR(TurnedSince(before), -20.0f, 0.01f);
    StepFrames(3, 0.1f);  // held: neither spin nor coast
    EXPECT_NEAR(TurnedSince(before), -20.0f, 0.01f);

    data.delta = {10, 0};
    turntable->OnEndDrag(data);
    EXPECT_FALSE(turntable->dragging);
    // The coast takes its speed from the delta of the release event, 10 giving -10, not from the
    // drag of 20 before it.
    EXPECT_EQ(turntable->inertia, -10.0f);
    // Lies just above the expected first step of 10, so the first pass of the loop has a bound to
    // stay under too.
    float lastStep = 11.0f;
    for (int frame = 0; frame < 4; ++frame) {
        before = turntable->target->LocalRotation();
        Step(0.25f);
        const float step = -TurnedSince(before);
        EXPECT_GT(step, 0.0f);
        EXPECT_LT(step, lastStep);
        lastStep = step;
    }
    // The factor 0.75 applies three times in four frames, as the first step is still the full 10
    // degrees: 10, 7.5, 5.625, then about 4.22.
    EXPECT_NEAR(lastStep, 10.0f * 0.75f * 0.75f * 0.75f, 0.01f);
}

TEST_F(DragRotateTest, ResetFacesTheDefaultAndSpinsOnlyWhenAsked) {
    engine::PointerEventData data;
    turntable->OnBeginDrag(data);
    DragBy(33);
    data.delta = {5, 0};
    turntable->OnEndDrag(data);

    turntable->ResetRotation(true);
    EXPECT_LT(Quaternion::Angle(turntable->target->Rotation(), Quaternion::Euler(0, -180, 0)), 0.01f);
    // The release left an inertia of -5. If the reset kept it, the coast would mix with the spin
    // measured next.
    EXPECT_EQ(turntable->inertia, 0.0f);
    Quaternion before = turntable->target->LocalRotation();
    Step(0.5f);
    EXPECT_NEAR(TurnedSince(before), 45.0f * engine::Time::MaximumDeltaTime, 0.01f);  // one capped frame

    turntable->ResetRotation(false);
    before = turntable->target->LocalRotation();
    StepFrames(5, 0.1f);
    EXPECT_NEAR(TurnedSince(before), 0.0f, 0.001f);
}

}  // namespace
