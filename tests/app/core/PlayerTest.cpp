#include "app/core/Player.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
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
    EXPECT_EQ(engine::Log::CountContaining("first valid scene \"Game\" is up", engine::LogLevel::Info), 1u);
    EXPECT_EQ(engine::Log::CountContaining("", engine::LogLevel::Error), 0u);
}

}  // namespace
