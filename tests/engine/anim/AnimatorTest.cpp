/*
 * Drives the two animation components on one object in a loaded scene. Animator has its typed
 * parameters and played states read back as soon as they are set, while Animation moves the
 * object's transform through a clip's apply function. The fixture loads the scene before it
 * creates the object, and each test adds its own component to it. Frames are stepped only in the
 * Animation test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        AddScene("Main");
        LoadNow("Main");
        object = GameObject::Create("Animated");
    }
    GameObject* object = nullptr;
};

TEST_F(AnimatorTest, ParametersAreTypedByTheirFirstUse) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetBool("Open", true);
    animator->SetInteger("Level", 3);
    animator->SetFloat("Speed", 0.5f);
    animator->SetTrigger("press");
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(animator->IsTriggerSet("press"));
    animator->ResetTrigger("press");
    EXPECT_FALSE(animator->IsTriggerSet("press"));
    EXPECT_FALSE(animator->GetBool("Never"));

    // The first use made Open a bool, so the integer write is refused and logged: the bool stays
    // true and the integer read gives 0.
    animator->SetInteger("Open", 7);  // a bool, not an int
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Open"), 0);
    EXPECT_TRUE(LogContains("parameter 'Open' is a bool, not a int"));

    animator->Play("NewItemUI");
    animator->Play("Popoff", 2.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Popoff");
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 1.0f);
    EXPECT_EQ(animator->PlayedStates(), (std::vector<std::string>{"NewItemUI", "Popoff"}));
}

TEST_F(AnimatorTest, LegacyAnimationPlaysStopsAndSamplesClips) {
    auto* animation = object->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "In";
    clip->length = 0.5f;
    // Writes the clip time straight into x, so the position tells which second of the clip was
    // applied last.
    clip->apply = [](GameObject& target, float time) { target.GetTransform()->SetLocalPosition({time, 0, 0}); };
    animation->AddClip(clip, "In");
    animation->clip = clip;

    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(LogContains("no clip named 'Missing'"));
    ASSERT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("In"));

    // Sampled at a chosen normalised time, the pose applies at once.
    (*animation)["In"]->SetNormalizedTime(0.5f);
    // Half of the 0.5 s clip is 0.25 s, which apply writes into x without a frame passing.
    animation->Sample();
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 0.25f);

    // A Once clip ends on its last pose and stops.
    StepFrames(60);
    // Sixty frames outlast the 0.5 s clip, and x rests at exactly 0.5 instead of running past the
    // end.
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 0.5f);

    animation->Play("In");
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    animation->AddClip(nullptr, "Empty");
    // A null clip is not added, so the count stays at the one clip named In.
    EXPECT_EQ(animation->GetClipCount(), 1);
}

}  // namespace
