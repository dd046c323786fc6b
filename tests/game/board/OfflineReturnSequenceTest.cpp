// The return works its offline progress out on item levels; run on the tiles themselves, the
// same steps (spawns, then instant silent merges, cycle after cycle) must end on the same board
// after the same random draws, in number and in order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/board/BoardMerges.h"
#include "game/board/ForgeSettings.h"
#include "game/board/OfflineBoard.h"
#include "game/board/OfflineSettings.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::BoardPlayTest;
using testing_support::SceneBoard;

// The levels alone could agree by chance after different rolls; the number of draws and the value
// that follows them show that the random sequence was used alike.
struct Outcome {
    std::vector<int> levels;
    long long draws = 0;
    float nextDraw = 0;

    bool operator==(const Outcome&) const = default;
};

class OfflineReturnSequenceTest : public BoardPlayTest {
protected:
    static constexpr int Seed = 4242;
    static constexpr double Away = 3 * 3600;
    static constexpr float MinutesOfMerging = 60;
    static constexpr float SpawnShare = 0.05f;

    // The board gets the same share and merging time that the steps on the tiles pass to Counts;
    // if they differed, the two runs would work from different counts.
    OfflineReturnSequenceTest() {
        BoardAs<OfflineSettings>().SetOfflineRate(SpawnShare);
        BoardAs<OfflineSettings>().SetAutoMergeTime(MinutesOfMerging);
    }

    // The steps of the return, made by the board's own spawns and instant merges.
    void RunOnTheTiles() {
        const OfflineCounts counts =
            OfflineBoard::Counts(Away, SceneBoard::SpawnTime(), SpawnShare, MinutesOfMerging, true);
        int spawns = counts.spawns, merges = counts.merges;
        for (int cycles = 0; spawns > 0 || merges > 0;) {
            bool acted = false;
            // An item is tried before the count is looked at, so each cycle adds one where it can,
            // even with no spawns left.
            while (SceneBoard::TryAddItem()) {
                acted = true;
                if (--spawns <= 0) break;
            }
            if (merges <= 0) break;
            while (BoardAs<BoardMerges>().AutoMerge(true)) {
                acted = true;
                if (--merges <= 0) break;
            }
            // Stops when a cycle changed nothing, or once the count has passed the cap.
            if (!acted || ++cycles > OfflineBoard::MaxCycles) break;
        }
    }
    void Return() { SceneBoard::ReturnToShop(engine::Clock::ResistantNow() - engine::TimeSpan::FromSeconds(Away)); }

    template <class Steps>
    Outcome Run(const std::vector<int>& board, Steps steps) {
        // Each run lays the board out afresh, as the one before has changed it. Seeding comes
        // after that, so nothing drawn during the setup can shift the rolls being compared.
        PutItems(board);
        engine::Random::InitState(Seed);
        Outcome outcome;
        const long long before = engine::Random::DrawsMade();
        steps();
        outcome.draws = engine::Random::DrawsMade() - before;
        // Taken after the draws are counted, so that this extra one stays out of the total.
        outcome.nextDraw = engine::Random::Value();
        outcome.levels = Levels();
        return outcome;
    }
};

TEST_F(OfflineReturnSequenceTest, TheReturnEndsAsItsStepsOnTheTilesDo) {
    struct Case {
        const char* what;
        std::vector<int> board;
        int gemChanceLevel, higherChanceLevel;
    };
    const Case cases[] = {
        {"no chances", {}, 0, 0},
        {"a chance of gems", {}, 40, 0},
        {"chances of gems and higher items", {3, 3, 1}, 40, 300},
        {"a chance of higher items", {2, -1, 2}, 0, 300},
    };
    // Both chances are set for every case, zeros included, because the same board serves them all
    // and would otherwise keep the levels of the case before.
    for (const Case& c : cases) {
        BoardAs<ForgeSettings>().SetupGemChance(c.gemChanceLevel);
        BoardAs<ForgeSettings>().SetupLevelBoostChance(c.higherChanceLevel);
        const Outcome onTheTiles = Run(c.board, [this] { RunOnTheTiles(); });
        EXPECT_EQ(Run(c.board, [this] { Return(); }), onTheTiles) << c.what << ": " << onTheTiles.draws;
        // Two runs that drew nothing would agree on their draws without proving anything.
        EXPECT_GT(onTheTiles.draws, 0) << c.what;
    }
}

}  // namespace
