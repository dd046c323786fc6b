// The indexed offline board against the plain rules it stands for: every slot scanned for the
// first empty one, every level searched for the next pair, and every roll drawn where the board's
// own spawns and silent automatic merges draw it. Both start from the same random seed, so the
// slots, the counts, the cycles and the random draws, in number and in order, must all agree.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "game/board/MergePairs.h"
#include "game/board/OfflineBoard.h"

namespace {

using Slot = OfflineBoard::Slot;

// What one run leaves behind, filled by both sides and compared as a whole. The default equality
// compares the floats exactly, which holds here because equal seeds and equal numbers of draws
// must yield the very same next value.
struct Outcome {
    std::vector<int> levels;
    int cycles = 0;
    int itemsAdded = 0;
    int mergesDone = 0;
    int highestMerged = -1;
    long long draws = 0;
    float nextDraw = 0;

    bool operator==(const Outcome&) const = default;
};

class PlainBoard {
public:
    // The slots are taken by value, so the shared table of boards stays as it was for the indexed
    // run that follows.
    PlainBoard(std::vector<Slot> slots, OfflineBoard::Rules rules) : slots(std::move(slots)), rules(rules) {}

    Outcome Run(int spawns, int merges) {
        Outcome outcome;
        while (spawns > 0 || merges > 0) {
            bool acted = false;
            // The count is tested only after an item went in, so a cycle that starts with spawns
            // at 0 still adds one item. Every failed attempt also costs a draw.
            while (AddItem(outcome)) {
                acted = true;
                if (--spawns <= 0) break;
            }
            // Leaving here skips the cycle count, so a run without merges reports 0 cycles however
            // many items it added.
            if (merges <= 0) break;
            while (Merge(outcome)) {
                acted = true;
                if (--merges <= 0) break;
            }
            // Neither an add nor a merge worked, so another cycle would find the same board and
            // change nothing.
            if (!acted) break;
            // The count is raised before it is tested, so a run stopped by the cap reports
            // MaxCycles + 1.
            if (++outcome.cycles > OfflineBoard::MaxCycles) break;
        }
        for (const Slot& slot : slots) outcome.levels.push_back(slot.level);
        return outcome;
    }

private:
    bool AddItem(Outcome& outcome) {
        // Drawn before a free slot is looked for, so that an attempt on a full board uses up a
        // number too.
        const bool oneHigher = engine::Random::ValueBelowOne() < rules.higherChance;
        for (Slot& slot : slots) {
            // Only a blocked slot refuses a new item; a locked one that is empty still takes it.
            if (slot.level >= 0 || slot.blocked) continue;
            // Capped at the last level: forge 7 with last level 7 gives 7 on either roll. With
            // both at -1 the slot stays empty, yet the add is counted and reported as done.
            slot.level = oneHigher ? std::min(rules.forgeLevel + 1, rules.lastLevel) : rules.forgeLevel;
            ++outcome.itemsAdded;
            return true;
        }
        return false;
    }

    bool Merge(Outcome& outcome) {
        std::vector<int> candidates;
        // Slots that may not merge still get an entry, which keeps each position in the list equal
        // to its slot index; the pair found is used as slot indexes below.
        for (const Slot& slot : slots)
            candidates.push_back(slot.blocked || slot.locked || slot.level < 0 ? MergePairs::NotCandidate : slot.level);
        const auto pair = MergePairs::Find(candidates, rules.lastLevel);
        if (!pair) return false;
        Slot& to = slots[static_cast<std::size_t>(pair->to)];
        to.level = MergePairs::MergedLevel(to.level, rules.mergeBoost, rules.lastLevel);
        slots[static_cast<std::size_t>(pair->from)].level = -1;
        outcome.highestMerged = std::max(outcome.highestMerged, to.level);
        ++outcome.mergesDone;
        // The second number is thrown away, as no gem is given, but it moves the random sequence
        // on. A chance of 1 draws twice for every merge, a chance of 0 once.
        if (engine::Random::ValueBelowOne() < rules.gemChance) engine::Random::ValueBelowOne();
        return true;
    }

    std::vector<Slot> slots;
    OfflineBoard::Rules rules;
};

// The name becomes part of the test's name, while the longer text appears only in a failure
// message.
struct BoardCase {
    const char* name;
    const char* what;
    std::vector<Slot> slots;
    OfflineBoard::Rules rules;
};

// A slot lists its level, then blocked, then locked; rules list the forge level, last level, merge
// boost, higher-item chance and gem chance. Values left out keep their defaults.
const BoardCase Boards[] = {
    {"Empty", "an empty shop board", std::vector<Slot>(16), {0, 59, 0, 0}},
    {"Obstacles",
     "locked, blocked and finished items",
     {{3}, {-1, true}, {5, false, true}, {9}, {}, {3}, {4, true}, {}, {-1, false, true}, {2}, {9}, {}},
     {3, 9, 0, 0, 0.1f}},
    {"BoostAndOdds",
     "a merge boost and chances of higher items and gems",
     {{1}, {}, {}, {1}, {}, {}, {6}, {}},
     {1, 12, 2, 0.3f, 0.1f}},
    {"TopForge", "a forge at the last level and a chance of gems", {{7}, {}, {}, {7}, {}}, {7, 7, 0, 0.5f, 0.2f}},
    {"GemChance", "a chance of gems alone", std::vector<Slot>(10), {0, 9, 0, 0, 0.1f}},
    {"GemPerMerge", "a gem every merge", std::vector<Slot>(10), {0, 9, 0, 0, 1}},
    {"ShortLadder", "a short ladder soon full", std::vector<Slot>(6), {0, 4, 1, 0.1f}},
    {"NoItems", "a shop without items", std::vector<Slot>(3), {-1, -1, 0, 0}},
    {"PastCycleCap", "a board that outcounts the cycle cap", std::vector<Slot>(20), {0, 1'000'000'000, 0, 0}},
};

constexpr double Minute = 60, Hour = 3600, Day = 24 * Hour, Year = 365 * Day;

struct TimeCase {
    const char* name;
    const char* what;
    double away;
    float minutesToAutoMerge;
};

// A merging time of 1e9 minutes is far beyond the longest absence, ten years being 5,256,000
// minutes, so it never cuts merging short.
const TimeCase Times[] = {
    {"Minute", "a minute", Minute, 1e9f}, {"Hour10MinMerging", "an hour with ten minutes of merging", Hour, 10},
    {"Day", "a day", Day, 1e9f},          {"DayNoMerging", "a day without merging", Day, 0},
    {"Year", "a year", Year, 1e9f},       {"TenYears", "ten years", 10 * Year, 1e9f},
};

class OfflineBoardReferenceTest : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    engine::Runtime runtime;
};

constexpr int Seed = 20'261'229;

TEST_P(OfflineBoardReferenceTest, MatchesPlainRules) {
    const BoardCase& board = Boards[std::get<0>(GetParam())];
    const TimeCase& time = Times[std::get<1>(GetParam())];
    // Both boards receive these same counts, so a mistake in Counts would not show up here.
    const OfflineCounts counts = OfflineBoard::Counts(time.away, 5, 0.05f, time.minutesToAutoMerge, true);

    engine::Random::InitState(Seed);
    long long drawsBefore = engine::Random::DrawsMade();
    Outcome expected = PlainBoard(board.slots, board.rules).Run(counts.spawns, counts.merges);
    // The difference of two readings is kept, so it does not matter where the counter stood. The
    // next value is drawn only afterwards, or it would be counted as part of the run.
    expected.draws = engine::Random::DrawsMade() - drawsBefore;
    expected.nextDraw = engine::Random::Value();

    // Seeding again puts the source back to where the plain run began; without it the two runs
    // would see different rolls.
    engine::Random::InitState(Seed);
    drawsBefore = engine::Random::DrawsMade();
    OfflineBoard indexed(board.slots, board.rules);
    Outcome actual;
    actual.cycles = indexed.Run(counts.spawns, counts.merges);
    actual.draws = engine::Random::DrawsMade() - drawsBefore;
    actual.nextDraw = engine::Random::Value();
    for (const Slot& slot : indexed.Slots()) actual.levels.push_back(slot.level);
    actual.itemsAdded = indexed.ItemsAdded();
    actual.mergesDone = indexed.MergesDone();
    actual.highestMerged = indexed.HighestMerged();

    EXPECT_EQ(actual, expected) << board.what << ", " << time.what << ": " << expected.cycles << " cycles";
}

// The parameters are indexes into the two tables: 9 boards by 6 times make 54 tests, with names
// such as Empty_Minute. A row added to either table is picked up through its size.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineBoardReferenceTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(Boards))),
                                            ::testing::Range(0, static_cast<int>(std::size(Times)))),
                         [](const auto& info) {
                             return std::string(Boards[std::get<0>(info.param)].name) + "_" +
                                    Times[std::get<1>(info.param)].name;
                         });

}  // namespace
