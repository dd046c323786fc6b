/*
 * Checks how a command line becomes player options: the defaults, a mix of switches and values,
 * and the refusals. A good line yields options; a bad one yields none, together with an error that
 * gives the reason.
 */
#include "app/core/PlayerOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

app::ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "player");
    return app::ParsePlayerOptions(static_cast<int>(args.size()), args.data());
}

TEST(PlayerOptionsTest, NothingAskedLeavesThePlayersDefaults) {
    const auto parsed = Parse({});
    ASSERT_TRUE(parsed.options);
    // The frame count is an optional, so this checks that none was set, not that it is zero.
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_FALSE(parsed.options->status);
    EXPECT_FALSE(parsed.options->layout);
    EXPECT_FALSE(parsed.options->acceptTerms);
    EXPECT_FALSE(parsed.options->untilStopped);
}

TEST(PlayerOptionsTest, SwitchesAndValuesMix) {
    // The value -3600 begins with a dash, yet must be taken as the offset's value and not as
    // another option.
    const auto parsed = Parse({"--status", "--seconds", "1.5", "--layout", "--data-dir", "/tmp/x", "--accept-terms",
                               "--backend", "https://b.example", "--clock-offset", "-3600", "--skip-adverts"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->acceptTerms);
    EXPECT_EQ(parsed.options->backendUrl, "https://b.example");
    EXPECT_EQ(parsed.options->clockOffsetSeconds, -3600);
    // Seconds are stored as frames at 60 a second: 1.5 * 60 = 90.
    EXPECT_EQ(parsed.options->frames, 90);
    EXPECT_TRUE(parsed.options->status);
    EXPECT_TRUE(parsed.options->layout);
    EXPECT_EQ(parsed.options->dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_TRUE(parsed.options->skipAdverts);
    EXPECT_TRUE(Parse({"--until-stopped", "--status"}).options->untilStopped);
}

TEST(PlayerOptionsTest, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // The number 1e300 parses but exceeds the limit, so it gets a different reason from "soon".
    // The two --until-stopped rows put the conflicting options in either order, so the check
    // cannot depend on which comes first.
    const Case cases[] = {
        {{"--frames"}, "missing value after --frames"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--frames", "2", "--seconds", "1"}, "not both"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--backend", ""}, "--backend needs an address"},
        {{"--clock-offset", "soon"}, "--clock-offset needs a number"},
        {{"--clock-offset", "1e300"}, "at most a hundred years"},
        {{"--fast"}, "unknown option --fast"},
        {{"--until-stopped", "--seconds", "1"}, "--until-stopped runs until interrupted"},
        {{"--frames", "5", "--until-stopped"}, "--until-stopped runs until interrupted"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        EXPECT_FALSE(parsed.options);
        // Each reason is only a fragment of the message, so the wording around it may change.
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
}

}  // namespace
