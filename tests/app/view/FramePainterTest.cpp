// Whole frames of the game scene with a full board, under each screen the bar opens: every
// canvas must be painted as the engine's own look-ups would paint it object by object, and the
// frame is the board under the canvases.

#include "app/view/FramePainter.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/core/Player.h"
#include "app/view/BoardPainter.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectSearch.h"
#include "game/board/BoardShops.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/progression/AchievementController.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/UpgradeController.h"
#include "support/TemporaryFolder.h"
#include "support/app/view/ObjectByObject.h"

namespace {

// Compares two ways of painting the same moment, so the frames must be stepped before anything is
// painted and not in between.
class FramePainterTest : public ::testing::Test {
protected:
    FramePainterTest() : player(Options(folder)) {
        engine::Log::SetSink([](const engine::LogLine&) {});
        player.Boot();
        player.Step(kFrame);
        const std::vector<CenterToObject*>& tiles = BoardTiles::Find()->Tiles();
        // Fills every tile so that no slot is left out of the frame; the indices repeat after
        // eight, tile 8 getting index 0 again. The false puts the items there without their
        // spin-in.
        for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetupAtIndex(static_cast<int>(i % 8), false);
    }

    static app::PlayerOptions Options(const testing_support::TemporaryFolder& folder) {
        app::PlayerOptions options;
        options.dataDir = folder.Path();
        return options;
    }

    // Looked up at each call, and dereferenced unchecked, so the game scene must be loaded.
    static UpgradeController& Upgrades() {
        return *BoardShops::Find()->BoardObject()->GetComponent<UpgradeController>();
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    testing_support::TemporaryFolder folder;
    app::Player player;
};

TEST_F(FramePainterTest, EveryScreenIsPaintedAsTheEnginesOwnLookUpsPaintIt) {
    // All entries run on one player and none closes its screen, so each opens on the state the
    // earlier ones left. Changing their order changes what is tested.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"board", [] {}},
        {"upgrades", [] { Upgrades().upgradeScreen->Open(); }},
        {"gem store", [] { Upgrades().SelectEpic(); }},
        {"prestige", [] { engine::FindObjectOfType<SoulGemMenu>(true)->Open(); }},
        {"achievements", [] { AchievementController::Instance()->achievementScreen->Open(); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        player.RunFrames(2);  // while the screen opens
        // Read after the screen has opened and run its two frames, so the canvases listed are
        // those of the current state.
        const app::FrameScene scene = app::ReadFrameScene();
        ASSERT_TRUE(scene.mainView);
        for (const engine::Canvas* canvas : scene.rootCanvases)
            testing_support::ExpectWalkPaintsAsObjectByObject(*canvas, scene);

        // The board goes in first and the canvases after it, since the comparison below also
        // covers the order of the commands.
        app::DrawList expected;
        app::PaintBoard(expected);
        app::PaintUserInterface(expected);
        const app::DrawList frame = app::PaintFrame();
        // Keeps the equality from passing on two lists that are almost empty.
        EXPECT_GT(frame.commands.size(), 200u);
        EXPECT_TRUE(frame.commands == expected.commands);
        // A second of frames lets this screen finish opening before the next entry starts.
        player.RunFrames(60);
    }
}

}  // namespace
