// The automatic merging bonus on the game scene: its end time, bought or extended, its merges
// every second or two, and its resumption after a restart.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/board/AutoMerger.h"
#include "support/game/board/BoardPlayTest.h"

namespace {

using testing_support::BoardPlayTest;

class AutoMergerTest : public BoardPlayTest {
protected:
    AutoMergerTest() { PauseForge(); }

    AutoMerger& Merger() const { return *AutoMerger::Instance(); }
    double Remaining() const { return Merger().GetMinutesRemaining(); }
};

TEST_F(AutoMergerTest, GemsBuyTenMinutesOnceAndAdvertsAddFiveWhileAtMost25Remain) {
    EXPECT_EQ(Remaining(), -1);
    Merger().StartMerging(true);
    EXPECT_DOUBLE_EQ(Remaining(), 10);
    Merger().StartMerging(true);
    EXPECT_DOUBLE_EQ(Remaining(), 10);
    for (double expected : {15.0, 20.0, 25.0, 30.0}) {
        Merger().StartMerging(false);
        EXPECT_DOUBLE_EQ(Remaining(), expected);
    }
    Merger().StartMerging(false);
    EXPECT_DOUBLE_EQ(Remaining(), 30);
    EXPECT_FALSE(Merger().IsRoomForMore());
}

TEST_F(AutoMergerTest, AnAdvertStartsFiveMinutes) {
    Merger().StartMerging(false);
    EXPECT_DOUBLE_EQ(Remaining(), 5);
    EXPECT_TRUE(Merger().CurrentlyMerging());
}

// One animated merge, then two seconds before the next.
TEST_F(AutoMergerTest, ItMergesTheHighestPairThenWaits) {
    PutItems({1, 1, 2, 2});
    Merger().StartMerging(true);
    Pass(0.5);
    EXPECT_EQ(Levels()[2], 3);
    EXPECT_EQ(Levels()[0], 1);
    Pass(1.2);
    EXPECT_EQ(Levels()[0], 1);
    Pass(0.8);
    EXPECT_EQ(Levels()[0], 2);
}

TEST_F(AutoMergerTest, ItStopsAtItsEnd) {
    Merger().StartMerging(false);
    Pass(5 * 60 + 2, 0.25f);
    EXPECT_FALSE(Merger().CurrentlyMerging());
    EXPECT_EQ(Remaining(), -1);
}

TEST_F(AutoMergerTest, ARunningBonusGoesOnAfterARestartUntilItsEnd) {
    Merger().StartMerging(true);
    ComeBackAfterSeconds(4 * 60);
    EXPECT_TRUE(Merger().CurrentlyMerging());
    EXPECT_DOUBLE_EQ(Remaining(), 6);
    ComeBackAfterSeconds(7 * 60);
    EXPECT_FALSE(Merger().CurrentlyMerging());
}

// The clock moved back a day after ten minutes were bought: the stored end lies further ahead
// than merging can ever run, so it is over instead of merging for a day.
TEST_F(AutoMergerTest, AnEndFurtherAheadThanMergingCanRunCountsAsEnded) {
    Merger().StartMerging(true);
    ComeBackAfter(-engine::TimeSpan::FromDays(1));
    EXPECT_FALSE(Merger().CurrentlyMerging());
    EXPECT_TRUE(engine::Log::AnyContaining("lies further ahead than merging can run"));
    ComeBackAfterSeconds(0);
    EXPECT_FALSE(Merger().CurrentlyMerging());
}

}  // namespace
