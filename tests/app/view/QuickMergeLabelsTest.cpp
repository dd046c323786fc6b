// The board's level labels while a quick merge's items fly: none drawn over another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/view/BoardPainter.h"
#include "app/view/DrawList.h"
#include "engine/device/Screen.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::SceneBoard;

class QuickMergeLabelsTest : public testing_support::BoardPlayTest {
protected:
    QuickMergeLabelsTest() {
        engine::Screen::SetResolution(540, 960);
        PauseForge();
        Wallet().AddCurrency(Currency::Gems, 10);
    }

    // The level labels of the board, shadows left out (each lies a pixel off its label).
    static std::vector<app::TextLabel> LevelLabels() {
        app::DrawList list;
        app::PaintBoard(list);
        std::vector<app::TextLabel> labels;
        for (const app::DrawCommand& command : list.commands)
            if (const auto* label = std::get_if<app::TextLabel>(&command); label && label->text.starts_with("Lv "))
                labels.push_back(*label);
        std::vector<app::TextLabel> front;
        for (std::size_t i = 1; i < labels.size(); i += 2) front.push_back(labels[i]);
        return front;
    }
};

TEST_F(QuickMergeLabelsTest, NoLevelIsDrawnOverAnotherWhileTheItemsFly) {
    PutItems({3, 1, 2, 3, 1, 2, 4, 4});
    Step();
    ASSERT_EQ(LevelLabels().size(), 9u);  // with the forge's
    SceneBoard::QuickMerge();
    Step();
    SceneBoard::QuickMerge();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const std::vector<app::TextLabel> labels = LevelLabels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(labels[i].box.Overlaps(labels[j].box))
                    << "frame " << frame << ": " << labels[i].text << " over " << labels[j].text;
    }
    // Once landed, every item shows its level again.
    std::size_t items = 1;
    for (int i = 0; i < SlotCount; ++i) items += Tile(i).State() == TileState::Active ? 1 : 0;
    EXPECT_LT(items, 9u);
    EXPECT_EQ(LevelLabels().size(), items);
}

}  // namespace
