// The board's scene parts as a player's pointer meets them.

#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/board/CenterToObject.h"
#include "game/board/Popoff.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

class GameSceneBoardTest : public testing_support::GameSceneTest {};

// A tile's gold text rises over the tiles while it fades; a drop where it floats must still reach
// what lies under it, or the player's merge would be lost.
TEST_F(GameSceneBoardTest, AFloatingGoldTextNeverTakesThePointer) {
    SetBoard({0, 0});
    testing_support::SceneBoard::SetPopoffStyle(PopoffStyle::Individual);
    Slot(0).AddOneSecondsIncome();
    const Popoff* shown = nullptr;
    for (const Popoff* popoff : testing_support::SceneBoard::PopoffParent().GetComponentsInChildren<Popoff>(true))
        if (popoff->GetGameObject()->ActiveSelf()) shown = popoff;
    ASSERT_NE(shown, nullptr);
    const auto* rect = shown->GetComponent<engine::RectTransform>();
    // The tile pays again each second, which starts the rise again: one rise's frames are enough.
    for (int frame = 0; frame < static_cast<int>(Popoff::RiseSeconds * 60); frame += 10) {
        const engine::RaycastResult hit = engine::EventSystem::Raycast(rect->Position().ToVector2());
        EXPECT_TRUE(!hit.gameObject || !hit.gameObject->GetComponent<Popoff>()) << "frame " << frame;
        StepFrames(10);
    }
}

}  // namespace
