/*
 * Checks when the player is sent to the background and brought back, both as options read from a
 * command line and as pauses seen frame by frame. The option test feeds argument lists through the
 * parser and looks at the values or the refusal text. The schedule tests fill the options by hand,
 * drive a schedule one frame at a time and read the engine's paused flag after each step.
 */
#include "app/core/BackgroundSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "support/EngineTest.h"

namespace {

// The parser takes an argc/argv pair whose first entry is the program name, so one is put before
// the arguments under test.
app::ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "forge_headless");
    return app::ParsePlayerOptions(static_cast<int>(args.size()), args.data());
}

TEST(BackgroundScheduleOptionsTest, MomentsAreReadAndBadOnesRefused) {
    const auto parsed = Parse({"--background-at", "30", "--resume-after", "2.5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->backgroundAtSeconds, 30);
    EXPECT_EQ(parsed.options->resumeAfterSeconds, 2.5);

    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--background-at"}, "missing value after --background-at"},
        {{"--background-at", "-1"}, "--background-at needs a number of seconds"},
        {{"--background-at", "1", "--resume-after", "inf"}, "--resume-after needs a number of seconds"},
        {{"--resume-after", "2"}, "--resume-after needs --background-at"},
    };
    for (const Case& c : cases) {
        const auto refused = Parse(c.args);
        EXPECT_FALSE(refused.options) << c.reason;
        EXPECT_NE(refused.error.find(c.reason), std::string::npos) << refused.error;
    }
}

class BackgroundScheduleTest : public testing_support::EngineTest {
protected:
    // Whether the app was away after each of `frames` frames.
    static std::vector<bool> AwayAfterEachFrame(const app::PlayerOptions& options, int frames) {
        // Each call builds its own schedule, so its moments count from the first frame of that
        // call.
        app::BackgroundSchedule schedule(options);
        std::vector<bool> away;
        for (int i = 0; i < frames; ++i) {
            schedule.AfterFrame();
            away.push_back(engine::Application::IsPaused());
        }
        return away;
    }
};

TEST_F(BackgroundScheduleTest, GoesAwayAtItsFrameAndComesBackAfterTheGivenTime) {
    app::PlayerOptions options;
    options.frameStep = 0.5f;
    options.backgroundAtSeconds = 1;
    options.resumeAfterSeconds = 1.5;
    // At 0.5 s a frame, the moment 1 s falls at the end of the second frame, and 1.5 s away is
    // three frames: paused after frames 2, 3 and 4, back after frame 5.
    EXPECT_EQ(AwayAfterEachFrame(options, 7), (std::vector<bool>{false, true, true, true, false, false, false}));
    EXPECT_TRUE(engine::Application::IsFocused());
}

TEST_F(BackgroundScheduleTest, WithoutResumeStaysAwayAndWithoutMomentsNeverLeaves) {
    app::PlayerOptions options;
    options.frameStep = 0.5f;
    EXPECT_EQ(AwayAfterEachFrame(options, 3), (std::vector<bool>{false, false, false}));
    // Zero is a moment too, unlike an unset option: the first frame already ends away.
    options.backgroundAtSeconds = 0;
    EXPECT_EQ(AwayAfterEachFrame(options, 3), (std::vector<bool>{true, true, true}));
}

}  // namespace
