#include <gtest/gtest.h>

#include <vector>

#include "app/core/Player.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolders.h"

namespace {

app::ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "forge_headless");
    return app::ParsePlayerOptions(static_cast<int>(args.size()), args.data());
}

TEST(PlayerOptionsTest, ReadsFramesSecondsAndDataDir) {
    EXPECT_EQ(Parse({}).options->frames, 60);
    EXPECT_EQ(Parse({"--frames", "1000"}).options->frames, 1000);
    EXPECT_EQ(Parse({"--seconds", "2.5"}).options->frames, 150);
    EXPECT_EQ(Parse({"--data-dir", "/tmp/x"}).options->dataDir, std::filesystem::path("/tmp/x"));
}

TEST(PlayerOptionsTest, MalformedCommandLinesAreRefusedWithAReason) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seconds", "nan"},
        {"--seconds", "1", "--frames", "2"}, {"--fast", "1"}, {"--data-dir", ""}};
    for (const auto& args : bad) {
        auto parsed = Parse(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty()) << args[0];
    }
}

TEST(PlayerTest, HeadlessRunOfAThousandFramesLoadsTheGameSceneAndExitsCleanly) {
    app::PlayerOptions options;
    options.frames = 1000;
    options.dataDir = std::filesystem::temp_directory_path() / "forge-player-test";
    app::Player player(options);
    engine::Log::SetSink([](const engine::LogLine&) {});
    EXPECT_EQ(player.Run(), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().BuildIndex(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 1001);
    EXPECT_TRUE(engine::Application::ShouldExit());
    EXPECT_EQ(engine::DataFolders::Persistent(), *options.dataDir);
    EXPECT_TRUE(player.GetRuntime().HasRunLoadInitialisers());
}

}  // namespace
