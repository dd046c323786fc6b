#include "game/board/Popoff.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class PopoffTest : public testing_support::EngineTest {
protected:
    PopoffTest() {
        AddScene("Main");
        LoadNow("Main");
        engine::GameObject* object = engine::GameObject::Create("Popoff");
        rect = object->AddComponent<engine::RectTransform>();
        popoff = object->AddComponent<Popoff>();
        popoff->popoffText = object->AddComponent<engine::Text>();
        object->SetActive(false);
    }

    engine::RectTransform* rect = nullptr;
    Popoff* popoff = nullptr;
};

// Without a camera the world point is the screen point: the gold text starts half a unit below
// it, rises, fades once half way and hides when its time is up.
TEST_F(PopoffTest, TheGoldTextRisesFadesAndHides) {
    popoff->Show(12, {100, 200.5f, 0});
    EXPECT_EQ(popoff->popoffText->text, "12");
    EXPECT_FLOAT_EQ(rect->Position().y, 200);
    StepFrames(static_cast<int>(Popoff::RiseSeconds * 60 / 2) - 2);
    EXPECT_GT(rect->Position().y, 200 + Popoff::RisePixels * 0.4f);
    EXPECT_FLOAT_EQ(popoff->popoffText->color.a, 1.0f);
    StepFrames(static_cast<int>(Popoff::RiseSeconds * 60 / 4));
    EXPECT_LT(popoff->popoffText->color.a, 1.0f);
    EXPECT_TRUE(popoff->GetGameObject()->ActiveSelf());
    StepFrames(static_cast<int>(Popoff::RiseSeconds * 60 / 4) + 4);
    EXPECT_FALSE(popoff->GetGameObject()->ActiveSelf());
}

// A payment while the last one still floats starts the rise again from the bottom.
TEST_F(PopoffTest, ANewPaymentStartsTheRiseAgain) {
    popoff->Show(1, {0, 0.5f, 0});
    StepFrames(30);
    popoff->Show(2, {0, 0.5f, 0});
    EXPECT_FLOAT_EQ(rect->Position().y, 0);
    StepFrames(30);
    EXPECT_TRUE(popoff->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popoff->popoffText->text, "2");
}

}  // namespace
