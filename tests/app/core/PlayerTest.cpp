/*
 * Runs the whole player headless on a fresh folder, once through Run for 120 frames and once
 * through Boot alone with a shifted clock. The first test reads its result from the scene loader
 * and the captured log, the second from the engine's clocks.
 */
#include "app/core/Player.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "framework/core/SceneLoader.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(PlayerTest, HeadlessRunBringsTheFrameworkUpOnceAndExitsCleanly) {
    testing_support::TemporaryFolder folder;
    app::PlayerOptions options;
    options.frames = 120;
    options.dataDir = folder.Path();
    app::Player player(options);
    engine::Log::SetSink([](const engine::LogLine&) {});
    engine::Log::SetCapture(true);

    EXPECT_EQ(player.Run(), 0);

    EXPECT_TRUE(Vorn::SceneLoader::HasLoadedValidScene());
    // A count of one, not just a match, shows that the scene was not announced twice.
    EXPECT_EQ(engine::Log::CountContaining("first valid scene \"Game\" is up", engine::LogLevel::Info), 1u);
    EXPECT_EQ(engine::Log::CountContaining("", engine::LogLevel::Error), 0u);
}

// --clock-offset: the game starts as on a device whose date was set ahead.
TEST(PlayerTest, TheClockOffsetSetsTheDeviceClockAhead) {
    testing_support::TemporaryFolder folder;
    app::PlayerOptions options;
    options.dataDir = folder.Path();
    options.clockOffsetSeconds = 7200;
    app::Player player(options);
    engine::Log::SetSink([](const engine::LogLine&) {});
    // Read before Boot, so the measured lead is 7200 s plus the time since this line; the 60 s
    // tolerance absorbs it.
    const auto before = std::chrono::system_clock::now();
    ASSERT_TRUE(player.Boot());
    const double ahead = (engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds() -
                         std::chrono::duration<double>(before.time_since_epoch()).count();
    EXPECT_NEAR(ahead, 7200, 60);
    // Both engine clocks must carry the offset; if only one did, they would differ by about 7200
    // s.
    EXPECT_NEAR((engine::Clock::ResistantNow() - engine::Clock::Now()).TotalSeconds(), 0, 60);
}

}  // namespace
