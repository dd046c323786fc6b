/*
 * Checks the state kept between merges: the lone items below the forge level, the time the gem is
 * shown and the round that cancelling ends.
 */
#include "game/board/MergingState.h"

#include <gtest/gtest.h>

namespace {

constexpr std::nullopt_t None = std::nullopt;

TEST(MergingStateTest, AppendixSlotsAreTheLoneItemsBelowTheForge) {
    const struct {
        const char* name;
        std::vector<std::optional<int>> levels;
        int forgeLevel;
        // Slot numbers, ordered by the level they hold. In the second case level 0 lies alone in
        // slot 2 and level 2 in slot 0, giving 2, 0.
        std::vector<int> appendix;
    } cases[] = {
        {"empty board", {None, None}, 3, {}},
        {"lone items in level order", {2, None, 0, 1, 1}, 3, {2, 0}},
        {"at or above the forge", {3, 4, 5}, 3, {}},
        {"pairs can merge", {0, 0, 1, 1, 1}, 2, {}},
        {"empty slots do not pair", {1, None, 0}, 1, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergingState state;
        state.FindAppendix(c.levels, c.forgeLevel);
        EXPECT_EQ(state.Appendix(), c.appendix);
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(state.IsAppendix(static_cast<int>(i)),
                      std::find(c.appendix.begin(), c.appendix.end(), static_cast<int>(i)) != c.appendix.end());
    }
}

TEST(MergingStateTest, AFreshSearchForgetsTheLastAppendix) {
    MergingState state;
    state.FindAppendix({0}, 1);
    // Slot 0 was alone in the first search but has a partner now, so a list that was not cleared
    // would still name it.
    state.FindAppendix({0, 0}, 1);
    EXPECT_TRUE(state.Appendix().empty());
}

TEST(MergingStateTest, TheGemFadesAfterItsSecond) {
    MergingState state;
    EXPECT_TRUE(state.GemFading(0.1f));
    state.ShowGem();
    EXPECT_FALSE(state.GemFading(0.6f));
    // The two calls add up to 1.2 s, yet the fade is reported only by the call after the second
    // has passed.
    EXPECT_FALSE(state.GemFading(0.6f));
    EXPECT_TRUE(state.GemFading(0.1f));
}

TEST(MergingStateTest, CancellingStartsANewRound) {
    MergingState state;
    const int started = state.Round();
    state.CancelMerges();
    EXPECT_NE(state.Round(), started);
}

}  // namespace
