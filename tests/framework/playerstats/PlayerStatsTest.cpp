/*
 * Runs the start date, time played and session count statistics through scene loads, pauses, trips
 * to the background and restarts. Each test sets up a runtime with a fake clock and a chosen set
 * of initialisers, then loads a scene, which starts the statistics once that scene has a name.
 * Going to the background is what the tests rely on to get values into PlayerPrefs, and a restart
 * builds a new runtime that reads them again. Time comes from two sources: the fake clock for
 * dates and session gaps, and stepped frames for play time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/FakeClock.h"
#include "framework/general/NewSessionDetector.h"
#include "framework/playerstats/PlayerStatStartDate.h"
#include "framework/playerstats/PlayerStatTimePlayed.h"
#include "framework/playerstats/PlayerStatTotalSessions.h"
#include "framework/playerstats/PlayerStatsManager.h"
#include "framework/save/SaveManager.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/framework/core/InitialisersNamed.h"

namespace {

using engine::DateTime;
using engine::FakeClock;
using engine::PlayerPrefs;
using engine::TimeSpan;
using Vorn::PlayerStats::PlayerStatsManager;
using Vorn::PlayerStats::PlayerStatStartDate;
using Vorn::PlayerStats::PlayerStatTimePlayed;
using Vorn::PlayerStats::PlayerStatTotalSessions;

const DateTime kFirstPlay(2024, 5, 1, 13, 4, 9);

int Sessions() { return PlayerStatsManager::GetPlayerStat<PlayerStatTotalSessions>().TotalSessions(); }

// The statistics with the modules they rely on, over a scene list of an unnamed scene and
// "Game"; a restart is a new process over the same data, its clock going on from where it was.
class PlayerStatsTest : public testing_support::FrameworkTest {
protected:
    // The extra 700 milliseconds let the tests show that the stored date is cut to whole seconds.
    PlayerStatsTest() { Prepare(kFirstPlay + TimeSpan::FromMilliseconds(700)); }

    // The order matters: progress is saved by going to the background, and the time is read from
    // the old clock before the fresh runtime replaces it. The caller must hold the returned
    // pointer for as long as it uses the new runtime.
    std::unique_ptr<engine::Runtime> Restart(TimeSpan later) {
        GoToBackground();
        const DateTime now = engine::Clock::Now() + later;
        auto next = FreshRuntime();
        Prepare(now);
        return next;
    }

    // Must run before the first scene load, since the initialisers, clock and scene list all have
    // to be in place by then. It works on the current runtime, so after a restart it sets up the
    // new one.
    void Prepare(DateTime now) {
        engine::Runtime::Current().SetLoadInitialisers(
            testing_support::InitialisersNamed({"SceneLoader", "BehaviourEventBroadcaster", "NewSessionDetector",
                                                "TimeHelper", "SaveManager", "PlayerStatsManager"}));
        clock = &FakeClock::Install(now);
        AddScene("");
        AddScene("Game");
    }

    // Not owned. Prepare points it at the newly installed clock, so it follows the current runtime
    // across restarts.
    FakeClock* clock = nullptr;
};

TEST_F(PlayerStatsTest, StartDateIsSetAtTheFirstValidSceneInWholeSecondsAndNeverChanged) {
    LoadNow("Game");
    EXPECT_EQ(PlayerStatStartDate::DateStart(), kFirstPlay);
    auto next = Restart(TimeSpan::FromDays(3));
    LoadNow("Game");
    EXPECT_EQ(PlayerStatStartDate::DateStart(), kFirstPlay);
    GoToBackground();
    // The stored form has no field finer than a second, and the values are still those of the
    // first run although three days have passed on the clock.
    EXPECT_EQ(PlayerPrefs::GetString("PlayerStatDateStartSaveKey"),
              R"({"year":2024,"month":5,"day":1,"hour":13,"minute":4,"second":9})");
}

TEST_F(PlayerStatsTest, ReadBeforeTheFirstValidSceneSetsTheDateThen) {
    // A scene without a name does not count as valid, so no date has been set when the read below
    // asks for one. That read fixes it at five minutes past the first play, and the named scene
    // loaded later must not replace it.
    LoadNow("");
    clock->Advance(TimeSpan::FromMinutes(5));
    const DateTime read = PlayerStatStartDate::DateStart();
    EXPECT_EQ(read, kFirstPlay + TimeSpan::FromMinutes(5));
    clock->Advance(TimeSpan::FromMinutes(5));
    LoadNow("Game");
    EXPECT_EQ(PlayerStatStartDate::DateStart(), read);
}

TEST_F(PlayerStatsTest, StoredDateThatIsNoDateIsLoggedAndSetAgain) {
    // The first value is not JSON at all; the second is well formed but names month 13. Both have
    // to be rejected, logged once and replaced by the current date.
    for (const char* stored : {"abc", R"({"year":2024,"month":13,"day":1,"hour":0,"minute":0,"second":0})"}) {
        auto fresh = FreshRuntime();
        Prepare(kFirstPlay);
        // The bad value has to be in place before the scene loads, because the load is when the
        // statistic reads it.
        PlayerPrefs::SetString("PlayerStatDateStartSaveKey", stored);
        LoadNow("Game");
        EXPECT_EQ(PlayerStatStartDate::DateStart(), kFirstPlay) << stored;
        EXPECT_EQ(engine::Log::CountContaining("PlayerStatStartDate: the stored date of first play is no date",
                                               engine::LogLevel::Error),
                  1u)
            << stored;
    }
}

TEST_F(PlayerStatsTest, TimePlayedFollowsScaledFramesAndAddsNothingWhilePaused) {
    LoadNow("Game");
    // Loading may already have run some frames, so the total is measured from here and not from
    // zero.
    const double atStart = PlayerStatTimePlayed::TotalSecondsPlayed();
    AdvanceSeconds(600, 0.25f);
    EXPECT_NEAR(PlayerStatTimePlayed::TotalSecondsPlayed() - atStart, 600.0, 0.5);

    engine::Time::SetTimeScale(0);
    const double beforePause = PlayerStatTimePlayed::TotalSecondsPlayed();
    AdvanceSeconds(60, 0.25f);
    // With a time scale of 0 each frame adds exactly nothing, so the totals are compared without a
    // tolerance.
    EXPECT_EQ(PlayerStatTimePlayed::TotalSecondsPlayed(), beforePause);
    EXPECT_EQ(PlayerStatTimePlayed::GetTimePlayed(), TimeSpan::FromSeconds(beforePause));
}

// The frame after an hour in the background carries the whole hour; the engine caps a frame's
// scaled time, so the hour is not play time.
TEST_F(PlayerStatsTest, OneFrameAfterAnHourInTheBackgroundAddsAtMostTheFrameCap) {
    LoadNow("Game");
    AdvanceSeconds(10, 0.25f);
    const double before = PlayerStatTimePlayed::TotalSecondsPlayed();
    GoToBackground();
    clock->Advance(TimeSpan::FromHours(1));
    ComeBack();
    // This single frame reports 3600 seconds, yet the total may grow by no more than the engine's
    // cap on one frame; the small margin is for rounding.
    Step(3600.0f);
    EXPECT_LE(PlayerStatTimePlayed::TotalSecondsPlayed() - before, engine::Time::MaximumDeltaTime + 1e-6);
}

TEST_F(PlayerStatsTest, TimePlayedCarriesOnAcrossARestart) {
    LoadNow("Game");
    AdvanceSeconds(30, 0.25f);
    const double before = PlayerStatTimePlayed::TotalSecondsPlayed();
    // The new run reads the saved total back, and counting goes on from there: 30 seconds before
    // the restart plus 30 after it.
    auto next = Restart(TimeSpan::FromMinutes(1));
    LoadNow("");
    EXPECT_EQ(PlayerStatTimePlayed::TotalSecondsPlayed(), before);  // no valid scene, no counting yet
    LoadNow("Game");
    AdvanceSeconds(30, 0.25f);
    EXPECT_NEAR(PlayerStatTimePlayed::TotalSecondsPlayed(), before + 30, 0.5);
}

TEST_F(PlayerStatsTest, UnreadableStoredCountsAreLoggedAndStartFromZero) {
    PlayerPrefs::SetString("PlayerStatTimePlayedSaveKey", "abc");
    PlayerPrefs::SetString("PlayerStatTotalSessions", "abc");
    LoadNow("Game");
    EXPECT_EQ(
        engine::Log::CountContaining("Could not load save value: PlayerStatTimePlayedSaveKey", engine::LogLevel::Error),
        1u);
    EXPECT_EQ(
        engine::Log::CountContaining("Could not load save value: PlayerStatTotalSessions", engine::LogLevel::Error),
        1u);
    // The unreadable count falls back to 0 and this start adds one, so the sessions read 1. Going
    // to the background then overwrites the bad text with that number.
    EXPECT_EQ(Sessions(), 1);
    EXPECT_LT(PlayerStatTimePlayed::TotalSecondsPlayed(), 1.0);
    GoToBackground();
    EXPECT_EQ(PlayerPrefs::GetString("PlayerStatTotalSessions"), "1");
}

TEST_F(PlayerStatsTest, SessionsCountEachStartAndEachReturnAfterThirtyMinutes) {
    LoadNow("Game");
    EXPECT_EQ(Sessions(), 1);
    AdvanceSeconds(1.5);
    GoToBackground();
    // Ten minutes away continues the same session, while exactly thirty minutes already begins a
    // new one.
    clock->Advance(TimeSpan::FromMinutes(10));
    ComeBack();
    EXPECT_EQ(Sessions(), 1);
    GoToBackground();
    clock->Advance(TimeSpan::FromMinutes(30));
    ComeBack();
    EXPECT_EQ(Sessions(), 2);

    // A restart counts as a session however short the gap, so one minute is enough to reach 3.
    auto next = Restart(TimeSpan::FromMinutes(1));
    LoadNow("Game");
    EXPECT_EQ(Sessions(), 3);
}

// Implements the statistic interface but is not among those the manager creates, so looking it up
// by type must throw.
class UnlistedStat : public engine::Reflected, public Vorn::PlayerStats::IPlayerStat {
public:
    void InitializePlayerStat() override {}
};

TEST_F(PlayerStatsTest, ManagerKeysTheThreeStatisticsByTypeOnceAndRefusesOthers) {
    LoadNow("Game");
    // Loading the scene has already started the manager, so this second call must neither add
    // statistics nor subscribe again.
    PlayerStatsManager::Initialize();
    ASSERT_TRUE(PlayerStatsManager::IsInitialized());
    const auto& stats = PlayerStatsManager::PlayerStats();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_NE(dynamic_cast<PlayerStatStartDate*>(stats[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerStatTimePlayed*>(stats[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerStatTotalSessions*>(stats[2].get()), nullptr);
    EXPECT_EQ(PlayerStatsManager::PlayerStatLookup().Size(), 3u);
    // The lookup and the list refer to the same object, which is why the addresses are compared.
    EXPECT_EQ(&PlayerStatsManager::GetPlayerStat<PlayerStatTotalSessions>(), stats[2].get());
    EXPECT_THROW(PlayerStatsManager::GetPlayerStat<UnlistedStat>(), std::out_of_range);

    // One session is already counted from the load. A doubled subscription would make this 3
    // instead of 2.
    Vorn::General::NewSessionDetector::DetectedNewSessionAction().Invoke();
    EXPECT_EQ(Sessions(), 2);  // one subscription, however often the manager is asked to start
}

TEST_F(PlayerStatsTest, WipedStatisticsStartAgainAndTheDateIsSetAtTheNextRead) {
    LoadNow("Game");
    AdvanceSeconds(5, 0.25f);
    // The reset clears the values in the running statistics too. Sessions read 0 and not 1,
    // because no new session begins until one is detected.
    Vorn::Save::SaveManager::Reset();
    EXPECT_EQ(PlayerStatTimePlayed::TotalSecondsPlayed(), 0.0);
    EXPECT_EQ(Sessions(), 0);
    // The clock is moved a day on, so the date read next can only have been set by that read and
    // not left over from before the reset.
    clock->SetLocalNow(kFirstPlay + TimeSpan::FromDays(1));
    EXPECT_EQ(PlayerStatStartDate::DateStart(), kFirstPlay + TimeSpan::FromDays(1));
}

}  // namespace
