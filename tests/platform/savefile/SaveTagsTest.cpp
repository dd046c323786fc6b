/*
 * Checks how typed values are stored under tags, read back and merged. Reads are strict: a missing
 * tag quietly gives the caller's default, while a tag of another kind gives the default and logs a
 * warning. The log is captured so that both the silence and the warnings can be checked.
 */
#include "platform/savefile/SaveTags.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using platform::SaveTags;

class SaveTagsTest : public ::testing::Test {
protected:
    // The runtime member is already constructed when this body uses the log. The empty sink
    // swallows the lines, while capture still records them.
    SaveTagsTest() {
        engine::Log::SetCapture(true);
        engine::Log::SetSink([](const engine::LogLine&) {});
        tags.Set("int", 7);
        tags.Set("long", std::int64_t{1} << 40);
        tags.Set("double", 2.5);
        tags.Set("text", std::string("forge"));
    }
    engine::Runtime runtime;
    SaveTags tags;
};

TEST_F(SaveTagsTest, TypedReadsGiveTheStoredValueAndQuietDefaultsForMissingTags) {
    EXPECT_EQ(tags.GetInt("int"), 7);
    EXPECT_EQ(tags.GetInt64("long"), std::int64_t{1} << 40);
    EXPECT_EQ(tags.GetDouble("double"), 2.5);
    EXPECT_EQ(tags.GetString("text"), "forge");
    EXPECT_EQ(tags.GetInt("missing", -3), -3);
    EXPECT_EQ(tags.GetDouble("missing", 1.5), 1.5);
    EXPECT_EQ(tags.GetString("missing", "none"), "none");
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(SaveTagsTest, WrongKindLogsAWarningAndGivesTheDefault) {
    struct Case {
        const char* tag;
        const char* wanted;
        // A function rather than a result, so that the read happens inside the loop, after the log
        // has been cleared.
        std::function<bool()> givesDefault;
    };
    // Kinds are never converted, not even where no value would be lost: an int32 is refused as
    // int64 and as double.
    const std::vector<Case> cases{
        {"double", "int32", [&] { return tags.GetInt("double", -1) == -1; }},
        {"long", "int32", [&] { return tags.GetInt("long", -1) == -1; }},
        {"int", "int64", [&] { return tags.GetInt64("int", -1) == -1; }},
        {"int", "double", [&] { return tags.GetDouble("int", -1.0) == -1.0; }},
        {"text", "double", [&] { return tags.GetDouble("text", -1.0) == -1.0; }},
        {"double", "text", [&] { return tags.GetString("double", "fallback") == "fallback"; }},
    };
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        EXPECT_TRUE(c.givesDefault()) << c.tag << " read as " << c.wanted;
        // Must stop the test on failure, since front() below needs a line to exist.
        ASSERT_EQ(engine::Log::Captured().size(), 1u) << c.tag << " read as " << c.wanted;
        const engine::LogLine& line = engine::Log::Captured().front();
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_NE(line.message.find("\"" + std::string(c.tag) + "\""), std::string::npos) << line.message;
        EXPECT_NE(line.message.find(c.wanted), std::string::npos) << line.message;
    }
}

TEST_F(SaveTagsTest, SetReplacesValueAndKindAndMergeKeepsOtherTags) {
    SaveTags newer;
    // Reuses an existing tag with another kind, so the merge has to replace the kind along with
    // the value.
    newer.Set("int", std::string("now text"));
    newer.Set("fresh", 1.0);
    tags.Merge(newer);
    EXPECT_EQ(tags.GetString("int"), "now text");
    EXPECT_EQ(tags.GetDouble("fresh"), 1.0);
    EXPECT_EQ(tags.GetDouble("double"), 2.5);
    // Four tags from the fixture plus \"fresh\"; \"int\" was replaced, not added.
    EXPECT_EQ(tags.Size(), 5u);
}

}  // namespace
