#include "game/screens/UIParticles.h"

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

class UIParticlesTest : public testing_support::EngineTest {
protected:
    UIParticlesTest() {
        engine::Screen::SetResolution(1000, 2000);
        AddScene("Game", [this](engine::Scene&) {
            target = engine::GameObject::Create("Target")->AddComponent<engine::RectTransform>();
            effect = engine::GameObject::Create("Effect")->GetTransform();
            particles = engine::GameObject::Create("Particles")->AddComponent<UIParticles>();
            particles->particles = {{target, effect, nullptr}};
        });
        LoadNow("Game");
    }

    void PlaceTarget(float x, float y) { target->SetPosition({x, y, 0}); }

    engine::RectTransform* target = nullptr;
    engine::Transform* effect = nullptr;
    UIParticles* particles = nullptr;
};

struct PlacementCase {
    float x, y;
    Vector3 expected;
};

// On a 1000 x 2000 screen the aspect ratio is 0.5, so the margin is a quarter on each side.
TEST_F(UIParticlesTest, EffectsFollowTheirTargetsIntoTheNarrowedEffectSpace) {
    Step();
    EXPECT_FLOAT_EQ(particles->AspectRatio(), 0.5f);
    for (const PlacementCase& c : {PlacementCase{500, 1000, {0, 0, 1}}, PlacementCase{0, 0, {-2.5f, -5, 1}},
                                   PlacementCase{1000, 2000, {2.5f, 5, 1}}, PlacementCase{-300, -10, {-2.5f, -5, 1}},
                                   PlacementCase{2500, 9000, {2.5f, 5, 1}}}) {
        PlaceTarget(c.x, c.y);
        particles->SetupParticles();
        EXPECT_EQ(effect->LocalPosition(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(UIParticlesTest, PlacedOneFrameAfterStartAgainOnResizeAndOnResume) {
    PlaceTarget(1000, 2000);
    EXPECT_EQ(effect->LocalPosition(), Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(effect->LocalPosition(), Vector3(2.5f, 5, 1));

    engine::Screen::SetResolution(2000, 2000);  // square: no margin, and the target is now mid-width
    Step();
    EXPECT_FLOAT_EQ(particles->AspectRatio(), 1.0f);
    EXPECT_EQ(effect->LocalPosition(), Vector3(0, 5, 1));

    PlaceTarget(0, 0);
    GoToBackground();
    ComeBack();
    EXPECT_EQ(effect->LocalPosition(), Vector3(-5, -5, 1));
}

TEST_F(UIParticlesTest, AScreenWithoutSizeLeavesTheEffectsWhereTheyAre) {
    Step();
    const Vector3 placed = effect->LocalPosition();
    engine::Screen::SetResolution(0, 0);
    Step();
    EXPECT_EQ(effect->LocalPosition(), placed);
    EXPECT_TRUE(LogContains("UIParticles: the screen has no size (0x0), particles not placed"));
}

TEST_F(UIParticlesTest, ShowAndHideSwitchEveryEffectObject) {
    particles->SetShowBackParticles(false);
    EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
    particles->SetShowBackParticles(true);
    EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
}

}  // namespace
