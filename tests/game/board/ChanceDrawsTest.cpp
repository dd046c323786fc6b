// The board's chance draws stop short of 1, so a chance of 1 comes up even on the generator's
// largest draw: the gem roll of a hand and of an automatic merge, the higher item and the second
// item of a spawn.
#include <gtest/gtest.h>

#include <functional>

#include "engine/random/Random.h"
#include "game/board/BoardMerges.h"
#include "game/board/CenterToObject.h"
#include "game/board/ForgeSettings.h"
#include "game/board/TileBoard.h"
#include "game/progression/Vault.h"
#include "support/engine/random/LargestDraw.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::BoardPlayTest;

class ChanceDrawsTest : public BoardPlayTest {
protected:
    ChanceDrawsTest() { engine::Random::ClearQueued(); }

    int LuckyGems() const {
        int gems = 0;
        for (const Vault::GemsAdded& call : Vault::Instance()->Calls())
            gems += call.sourceId == "merge" ? call.count : 0;
        return gems;
    }

    int gemsBefore = 0;
};

TEST_F(ChanceDrawsTest, AChanceOfOneComesUpOnTheLargestDraw) {
    struct Case {
        const char* what;
        std::function<void()> setUp;  // a chance of 1, and the board the draw acts on
        std::function<void()> draw;   // its first draw from the generator is the one that counts
        std::function<bool()> cameUp;
    };
    const Case cases[] = {
        {"a hand merge's gem",
         [this] {
             BoardAs<ForgeSettings>().SetupGemChance(400);
             PutItems({1, 1});
         },
         [this] { BoardAs<BoardMerges>().Merge(&Tile(1), &Tile(0), false, false); },
         [this] { return LuckyGems() == gemsBefore + 1; }},
        {"an automatic merge's gem",
         [this] {
             BoardAs<ForgeSettings>().SetupGemChance(400);
             PutItems({1, 1});
         },
         [this] { BoardAs<BoardMerges>().Merge(&Tile(1), &Tile(0), false, true); },
         [this] { return LuckyGems() == gemsBefore + 1; }},
        {"a higher item",
         [this] {
             BoardAs<ForgeSettings>().SetupLevelBoostChance(1000);
             PutItems({});
         },
         [] { testing_support::SceneBoard::TryAddItem(); },
         [this] { return Levels()[0] == BoardAs<TileBoard>().EmptyForgeIndex() + 1; }},
        {"a second item",
         [this] {
             BoardAs<ForgeSettings>().SetupDoubleChance(400);
             BoardAs<ForgeSettings>().SetupSpeed(49);
             PutItems({});
             Step(0.2f);                           // the timer fills
             engine::Random::QueueFloats({0.5f});  // the first item's higher roll
         },
         [this] { Step(0.001f); }, [this] { return Levels()[1] >= 0; }},
    };
    for (const Case& c : cases) {
        c.setUp();
        gemsBefore = LuckyGems();
        engine::Random::InitState(testing_support::SeedOfLargestFirstDraw);
        c.draw();
        EXPECT_TRUE(c.cameUp()) << c.what;
    }
}

}  // namespace
