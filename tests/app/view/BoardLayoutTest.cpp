// Where the board and the HUD stand: the tiles for every slot count the tuning allows, all of
// them inside the window, between the forge and the HUD's button bar, none over another; and
// the HUD's amounts, their icons and buttons clear of each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/view/BoardView.h"
#include "app/view/DrawList.h"
#include "app/view/FramePainter.h"
#include "app/view/WindowFit.h"
#include "app/view/WindowSpace.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/UIManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using app::TileView;

class BoardLayoutTest : public testing_support::GameSceneTest {
protected:
    void StartWithSlots(int slotCount, app::WindowSize window) {
        tuning = testing_support::TestTuning(slotCount);
        Restart();
        engine::Screen::SetResolution(window.width, window.height);
        Step();
    }

    // Where the HUD part `name` is, in window pixels.
    static engine::Rect HudBox(const char* name) {
        const engine::GameObject* canvas = engine::FindObjectOfType<UIManager>()->GetGameObject();
        const engine::GameObject* part = canvas->Find(name);
        EXPECT_NE(part, nullptr) << name;
        if (!part) return {};
        app::Corners corners;
        const auto world = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
        for (std::size_t i = 0; i < world.size(); ++i) corners[i] = app::ScreenToWindow(world[i].ToVector2());
        return app::BoundingBox(corners);
    }
};

TEST_F(BoardLayoutTest, EverySlotCountFitsBetweenTheForgeAndTheButtonBar) {
    const int counts[] = {12, 13, 15, 16, 17, 20, 24, 25, 30, 36, 37, 48, 49, 50, 63, 64};
    const app::WindowSize windows[] = {{540, 960}, {1080, 1920}};
    for (const app::WindowSize window : windows) {
        for (const int count : counts) {
            SCOPED_TRACE(std::to_string(count) + " slots at " + std::to_string(window.width));
            StartWithSlots(count, window);
            const auto board = app::ReadBoardView();
            ASSERT_TRUE(board && board->forge);
            ASSERT_EQ(board->slots.size(), static_cast<std::size_t>(count));
            // The text above the bar is the highest part of it.
            const float barTop = std::min(HudBox("QuickMergeText").y, HudBox("ForgeUpgradesButton").y);
            const float side = board->slots.front().box.width;
            // A tile still big enough to take a finger on a phone of the window's size.
            EXPECT_GT(side, static_cast<float>(window.width) * 0.08f);
            for (std::size_t i = 0; i < board->slots.size(); ++i) {
                const engine::Rect box = board->slots[i].box;
                SCOPED_TRACE(i);
                EXPECT_NEAR(box.width, side, 0.5f);
                EXPECT_GE(box.x, 0);
                EXPECT_LE(box.XMax(), static_cast<float>(window.width));
                EXPECT_GT(box.y, board->forge->box.YMax());
                EXPECT_LT(box.YMax(), barTop);
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(box.Overlaps(board->slots[j].box)) << j;
            }
        }
    }
}

// Up to sixteen slots the board keeps its rows of four full-size tiles.
TEST_F(BoardLayoutTest, SixteenSlotsOrFewerKeepRowsOfFourAtFullSize) {
    StartWithSlots(12, {540, 960});
    const std::vector<TileView> twelve = app::ReadBoardView()->slots;
    StartWithSlots(16, {540, 960});
    const std::vector<TileView> sixteen = app::ReadBoardView()->slots;
    for (std::size_t i = 0; i < twelve.size(); ++i) EXPECT_EQ(twelve[i].box, sixteen[i].box) << i;
    EXPECT_FLOAT_EQ(sixteen[3].centre.y, sixteen[0].centre.y);
    EXPECT_GT(sixteen[4].centre.y, sixteen[3].centre.y);
    StartWithSlots(17, {540, 960});
    EXPECT_LT(app::ReadBoardView()->slots[0].box.width, sixteen[0].box.width);
}

// The income under the gold was hidden by a button once; no HUD part may cover another.
TEST_F(BoardLayoutTest, TheHudsAmountsIconsAndButtonsStandClearOfEachOther) {
    StartWithSlots(16, {540, 960});
    const char* parts[] = {
        "GoldIcon",           "GemsIcon",    "IncomeDisplay", "ShopsButton",         "VaultButton",
        "RunesButton",        "BonusButton", "BoostButton",   "ForgeUpgradesButton", "PrestigeButton",
        "AchievementsButton", "QuickMerge",  "IncomeStyle"};
    std::vector<engine::Rect> boxes;
    for (const char* part : parts) boxes.push_back(HudBox(part));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GT(boxes[i].width, 0) << parts[i];
        EXPECT_GE(boxes[i].x, 0) << parts[i];
        EXPECT_LE(boxes[i].XMax(), 540) << parts[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << parts[i] << " over " << parts[j];
    }
    // The forge's caption stands between the row of buttons and the forge.
    const auto board = app::ReadBoardView();
    ASSERT_TRUE(board && board->forge);
    const app::DrawList frame = app::PaintFrame();
    const auto caption = std::find_if(frame.commands.begin(), frame.commands.end(), [](const app::DrawCommand& c) {
        const auto* label = std::get_if<app::TextLabel>(&c);
        return label && label->text == "Forge: tap to hurry";
    });
    ASSERT_NE(caption, frame.commands.end());
    const engine::Rect captionBox = std::get<app::TextLabel>(*caption).box;
    EXPECT_LE(captionBox.YMax(), board->forge->box.y);
    EXPECT_GE(captionBox.y, HudBox("RunesButton").YMax());
    EXPECT_GT(std::get<app::TextLabel>(*caption).pixelSize, 8.0f);
}

}  // namespace
