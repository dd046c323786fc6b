/*
 * Checks the offline board without a scene, in two stages: how time away turns into numbers of
 * spawns and merges, and how a board plays such numbers out. The first stage is a table of calls
 * to Counts. The second builds a board from slots and rules, drives it through whole runs or
 * single adds and merges, then reads the levels back. Where the rolls matter, the random source is
 * seeded or given queued values beforehand, and leftovers are cleared so that they cannot reach
 * later draws.
 */
#include "game/board/OfflineBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "support/engine/random/LargestDraw.h"

namespace {

using Slot = OfflineBoard::Slot;

constexpr double Hour = 3600;
constexpr double TenYears = 10 * 365.25 * 24 * Hour;

struct CountCase {
    const char* what;
    double away;
    float spawnTime;
    float minutesToAutoMerge;
    bool mergeOffline;
    OfflineCounts expected;
};

class OfflineCountsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(OfflineCountsTest, AreTheForgesBoundedShareOfTimeAway) {
    const CountCase& c = GetParam();
    const OfflineCounts counts = OfflineBoard::Counts(c.away, c.spawnTime, 0.05f, c.minutesToAutoMerge, c.mergeOffline);
    EXPECT_EQ(counts.spawns, c.expected.spawns) << c.what;
    EXPECT_EQ(counts.merges, c.expected.merges) << c.what;
}

// An hour gives 3600 / 5 * 0.05 = 36 spawns. Merges come to three quarters of the spawns that fit
// the merging time, rounded down: ten minutes hold 6, and 4.5 becomes 4. Negative or NaN time
// gives nothing, and a spawn time of 0 gives the maximum instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineCountsTest,
    ::testing::Values(CountCase{"no merging bought", Hour, 5, 0, true, {36, 0}},
                      CountCase{"ten minutes merging", Hour, 5, 10, true, {36, 4}},
                      CountCase{"merging switched off", Hour, 5, 10, false, {36, 0}},
                      CountCase{"merging for longer", 600, 5, 60, true, {6, 4}},
                      CountCase{"a clock set back", -Hour, 5, 10, true, {0, 0}},
                      CountCase{"ten years ahead", TenYears, 5, 1e9f, true, {3155760, 2366820}},
                      CountCase{"no spawn time", Hour, 0, 10, true, {OfflineBoard::MaxCount, OfflineBoard::MaxCount}},
                      CountCase{"time not a number", std::numeric_limits<double>::quiet_NaN(), 5, 10, true, {0, 0}}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores. The cast matters because
        // isalnum is undefined for negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The random source lives in a runtime.
class OfflineBoardTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

// Both chances named here are 0 and there is no boost, so the levels that result do not depend on
// the rolls.
OfflineBoard::Rules Rules(int forgeLevel = 0) { return {forgeLevel, 9, 0, 0}; }

std::vector<int> Levels(const OfflineBoard& board) {
    std::vector<int> levels;
    for (const Slot& slot : board.Slots()) levels.push_back(slot.level);
    return levels;
}

TEST_F(OfflineBoardTest, SpawnsAloneFillTheFreeSlotsOnce) {
    OfflineBoard board({{}, {3}, {}, {}}, Rules(1));
    EXPECT_EQ(board.Run(2, 0), 0);
    EXPECT_EQ(Levels(board), (std::vector<int>{1, 3, 1, -1}));
    EXPECT_EQ(board.ItemsAdded(), 2);
}

// An empty board with merges to make fills, merges, fills again, cycle after cycle.
TEST_F(OfflineBoardTest, MergesAlternateWithFillsForAsManyCyclesAsTheCountsAllow) {
    OfflineBoard board(std::vector<Slot>(4), Rules());
    const int cycles = board.Run(0, 6);
    EXPECT_EQ(board.MergesDone(), 6);
    EXPECT_GT(cycles, 1);
    int itemsLeft = 0;
    for (const Slot& slot : board.Slots()) itemsLeft += slot.level >= 0 ? 1 : 0;
    // Each merge turns two items into one on a board that began empty. Here eight adds and six
    // merges leave two items.
    EXPECT_EQ(itemsLeft, board.ItemsAdded() - board.MergesDone());
}

TEST_F(OfflineBoardTest, AFullBoardOfDistinctLevelsStopsTheCycles) {
    OfflineBoard board({{0}, {1}, {2}}, Rules());
    // Nothing can be added or merged, so the first cycle ends the run before it is counted.
    EXPECT_EQ(board.Run(1000, 1000), 0);
    EXPECT_EQ(Levels(board), (std::vector<int>{0, 1, 2}));
}

TEST_F(OfflineBoardTest, LockedAndBlockedSlotsKeepTheirItems) {
    // The level 2 in slot 0 is locked and slot 2 is blocked, so the add finds no room and the only
    // pair is slots 1 and 3.
    OfflineBoard board({{2, false, true}, {2}, {-1, true}, {2}}, Rules());
    board.Run(0, 1);
    EXPECT_EQ(Levels(board), (std::vector<int>{2, 3, -1, -1}));
    EXPECT_TRUE(board.Slots()[2].blocked);
}

TEST_F(OfflineBoardTest, TheHigherItemRollIsDrawnForEveryAttempt) {
    OfflineBoard board({{}, {}}, {4, 9, 0, 0.5f});
    // Against a chance of 0.5, 0.9 gives the plain level 4 and 0.1 gives 5. The third value is for
    // the attempt that finds no free slot.
    engine::Random::QueueFloats({0.9f, 0.1f, 0.1f});
    EXPECT_TRUE(board.TryAddItem());
    EXPECT_TRUE(board.TryAddItem());
    EXPECT_FALSE(board.TryAddItem());
    engine::Random::ClearQueued();
    EXPECT_EQ(Levels(board), (std::vector<int>{4, 5}));
}

TEST_F(OfflineBoardTest, AHigherChanceOfOneComesUpOnTheLargestDraw) {
    OfflineBoard board({{}}, {4, 9, 0, 1});
    // This seed makes the first draw the largest one, where a roll that could reach 1 would fail
    // the strict comparison with a chance of 1.
    engine::Random::InitState(testing_support::SeedOfLargestFirstDraw);
    EXPECT_TRUE(board.TryAddItem());
    EXPECT_EQ(Levels(board), (std::vector<int>{5}));
}

// An offline merge is an automatic, silent one: it gives no gem, but draws the roll as the
// board's own merges do, a second draw when the first is below the chance.
TEST_F(OfflineBoardTest, AnOfflineMergeDrawsTheGemRollOfAnAutomaticMerge) {
    struct Case {
        float chance, first;
        long long draws;
    };
    // The comparison is strict: 0.05 is below 0.1 and draws again, 0.5 is not, and 0 against a
    // chance of 0 is not either.
    for (const Case& c : {Case{0.1f, 0.05f, 2}, Case{0.1f, 0.5f, 1}, Case{0, 0, 1}}) {
        OfflineBoard board({{2}, {2}}, {0, 9, 0, 0, c.chance});
        engine::Random::QueueFloats({c.first, 0.5f});
        const long long before = engine::Random::DrawsMade();
        ASSERT_TRUE(board.MergeOnce());
        EXPECT_EQ(engine::Random::DrawsMade() - before, c.draws) << c.chance << " " << c.first;
        // In the cases with one draw the queued 0.5 is left over and would become the first roll
        // of the next case.
        engine::Random::ClearQueued();
    }
}

// The board's later draws must not depend on whether a roll could have changed an item.
TEST_F(OfflineBoardTest, ARollThatCannotRaiseAnItemIsStillUsedUp) {
    engine::Random::InitState(3);
    engine::Random::Value();
    engine::Random::Value();
    // The two attempts below, one that adds and one that finds the board full, must use exactly
    // the two draws before this value.
    const float third = engine::Random::Value();
    engine::Random::InitState(3);
    OfflineBoard board({{}}, Rules());
    EXPECT_TRUE(board.TryAddItem());
    EXPECT_FALSE(board.TryAddItem());
    EXPECT_EQ(engine::Random::Value(), third);
}

TEST_F(OfflineBoardTest, ThereAreNeverMoreThanFiftyThousandCycles) {
    // One new item a cycle on twenty slots counts up in binary for about a million cycles.
    OfflineBoard board(std::vector<Slot>(20), {0, 1'000'000'000, 0, 0});
    // The cap is noticed only once the count has gone past it, hence the one extra.
    EXPECT_EQ(board.Run(0, OfflineBoard::MaxCount), OfflineBoard::MaxCycles + 1);
}

}  // namespace
