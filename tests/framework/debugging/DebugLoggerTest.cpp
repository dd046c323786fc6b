/*
 * Checks the debug logger's category filter, message header and settings loading against log lines
 * captured in memory. Each test has its own runtime and a temporary program folder for the
 * settings asset. The logger reads that asset on first use and then keeps the settings, so a test
 * has to write it before touching the logger. UseSettings follows that order and then changes the
 * loaded settings in place.
 */
#include "framework/debugging/DebugLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolders.h"
#include "framework/core/ProgramTypes.h"
#include "framework/debugging/AdvertLogs.h"
#include "framework/debugging/PrivacyLogs.h"
#include "support/TemporaryFolder.h"

namespace {

// Serves as the origin of a log line; it is registered as plain PrivacyManager, which is the name
// the header shows after the slash.
class PrivacyManager : public engine::Reflected {
    VORN_CLASS(PrivacyManager, engine::Reflected)
};

void RegisterFixtureTypes(engine::TypeRegistry& registry) { registry.Class<PrivacyManager>("PrivacyManager"); }

using engine::LogLevel;
using Vorn::Debugging::AdvertLogs;
using Vorn::Debugging::DebugLogger;
using Vorn::Debugging::LogCategorySetting;
using Vorn::Debugging::PrivacyLogs;

class DebugLoggerTest : public ::testing::Test {
protected:
    DebugLoggerTest() {
        // The sink ignores each line, while capture keeps them for Lines() to read back.
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(Vorn::Core::BuildProgramTypes(&RegisterFixtureTypes));
        engine::DataFolders::SetProgram(program.Path());
    }

    void WriteSettingsAsset(const std::string& json) {
        const auto file = engine::Resources::PathOf("Vorn/LoggerSettings");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::WriteFileAtomically(file, json));
    }
    // Settings as the asset would give them, without the missing-asset line.
    void UseSettings(bool alwaysLogErrors, std::vector<LogCategorySetting> rows) {
        WriteSettingsAsset("{}");
        // LoggerSettings() gives a reference to the live settings and loads them on the first
        // call. When a test calls UseSettings again, the rewritten asset is not read a second
        // time, and only these two assignments take effect.
        DebugLogger::LoggerSettings().alwaysLogErrors = alwaysLogErrors;
        DebugLogger::LoggerSettings().CategorySettings = std::move(rows);
    }
    // Each message is the name of its own level, so a line such as "error|AdvertLogs: error" shows
    // both what passed the filter and the level it was written at.
    void LogAtEveryLevel() {
        DebugLogger::Log<AdvertLogs>("info");
        DebugLogger::LogWarning<AdvertLogs>("warning");
        DebugLogger::LogError<AdvertLogs>("error");
    }
    // "level|message" per captured line.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::Log::Captured())
            lines.push_back(std::string(LevelName(line.level)) + "|" + line.message);
        return lines;
    }
    static const char* LevelName(LogLevel level) {
        return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    }

    engine::Runtime runtime;
    testing_support::TemporaryFolder program;
};

TEST_F(DebugLoggerTest, DisabledCategoryStillPassesErrorsWhenAlwaysLogErrors) {
    // The row turns the category off, so info and warning are dropped and the forced error is the
    // one line left.
    UseSettings(true, {LogCategorySetting("AdvertLogs", false)});
    LogAtEveryLevel();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"error|AdvertLogs: error"}));
}

TEST_F(DebugLoggerTest, CategoryWithoutARowWritesNothingWhenErrorsAreNotForced) {
    // The only row belongs to another category: a category that no row names counts as disabled.
    UseSettings(false, {LogCategorySetting("PrivacyLogs", true)});
    LogAtEveryLevel();
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(DebugLogger::IsLogCategoryEnabled<AdvertLogs>());
}

TEST_F(DebugLoggerTest, FirstRowNamingTheCategoryDecides) {
    struct Case {
        bool first, second;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.first);
        // The leading row names another category and holds the opposite of the expected answer, so
        // a lookup that ignored names would fail. In the first case the AdvertLogs rows read
        // false, true and the answer must be false; a lookup that took the last row, or any
        // enabled one, would say true. The second case is the mirror image.
        UseSettings(false, {LogCategorySetting("PrivacyLogs", !c.first), LogCategorySetting("AdvertLogs", c.first),
                            LogCategorySetting("AdvertLogs", c.second)});
        EXPECT_EQ(DebugLogger::IsLogCategoryEnabled<AdvertLogs>(), c.first);
    }
}

TEST_F(DebugLoggerTest, EnabledCategoryWritesEachLevelAtItsOwnLevel) {
    UseSettings(false, {LogCategorySetting("AdvertLogs", true)});
    LogAtEveryLevel();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"info|AdvertLogs: info", "warning|AdvertLogs: warning",
                                                 "error|AdvertLogs: error"}));
}

TEST_F(DebugLoggerTest, HeaderNamesTheOriginWhenGivenAndIsOrangeInTheEditor) {
    UseSettings(false, {LogCategorySetting("PrivacyLogs", true)});
    const engine::TypeInfo* origin = &engine::TypeOf<PrivacyManager>();
    // AdvertLogs has no row here, yet its header is built: the header does not depend on the
    // category being enabled.
    EXPECT_EQ(DebugLogger::GetMessageHeader<AdvertLogs>(), "AdvertLogs:");
    DebugLogger::Log<PrivacyLogs>("Privacy requests logic started", origin);
    EXPECT_EQ(Lines().back(), "info|PrivacyLogs/PrivacyManager: Privacy requests logic started");

    // On an editor platform the colour markup wraps the header up to its colon and leaves the
    // message outside. The line checked above was written before the switch and has no markup.
    engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(DebugLogger::CreateLogString<PrivacyLogs>("m", origin),
              "<color=orange>PrivacyLogs/PrivacyManager:</color> m");
    EXPECT_EQ(DebugLogger::CreateLogString<PrivacyLogs>("m"), "<color=orange>PrivacyLogs:</color> m");
}

TEST_F(DebugLoggerTest, SettingsComeFromTheAssetOnceOnFirstUse) {
    // The PrivacyLogs row leaves out enableLogs, which must then read as false.
    WriteSettingsAsset(R"({"alwaysLogErrors": false,
                           "CategorySettings": [{"categoryTypeName": "AdvertLogs", "enableLogs": true},
                                                {"categoryTypeName": "PrivacyLogs"}]})");
    // Asking IsInitialized() does not load the settings; the category query after it is the first
    // use that does.
    EXPECT_FALSE(DebugLogger::IsInitialized());
    EXPECT_TRUE(DebugLogger::IsLogCategoryEnabled<AdvertLogs>());
    EXPECT_TRUE(DebugLogger::IsInitialized());
    EXPECT_FALSE(DebugLogger::IsLogCategoryEnabled<PrivacyLogs>());
    EXPECT_FALSE(DebugLogger::LoggerSettings().alwaysLogErrors);

    // If this asset were read, its empty list would disable AdvertLogs. Initialize() after the
    // first load must leave the settings alone, and it writes no log line either.
    WriteSettingsAsset(R"({"alwaysLogErrors": true, "CategorySettings": []})");
    DebugLogger::Initialize();
    EXPECT_TRUE(DebugLogger::IsLogCategoryEnabled<AdvertLogs>());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugLoggerTest, MissingOrUnreadableAssetWorksAsAFreshOne) {
    for (const char* asset : {"", R"({"alwaysLogErrors": "yes"})"}) {
        SCOPED_TRACE(asset);
        // The logger has to start uninitialised in each pass, so each gets a new runtime, and the
        // setup done in the fixture's constructor is repeated for it.
        engine::Runtime fresh;
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(Vorn::Core::BuildProgramTypes(&RegisterFixtureTypes));
        engine::DataFolders::SetProgram(program.Path());
        // The empty entry writes no file and so tests the missing asset. It has to come first,
        // because both passes share one program folder and would otherwise find the file left by
        // the other entry. That entry has a string where a bool belongs.
        if (*asset) WriteSettingsAsset(asset);

        DebugLogger::Initialize();
        EXPECT_TRUE(engine::Log::AnyContaining("no usable settings asset \"Vorn/LoggerSettings\""));
        EXPECT_TRUE(DebugLogger::LoggerSettings().alwaysLogErrors);
        EXPECT_TRUE(DebugLogger::LoggerSettings().CategorySettings.empty());
        // Drops the line about the unusable asset, so that Lines() holds only what LogAtEveryLevel
        // writes.
        engine::Log::ClearCaptured();
        LogAtEveryLevel();
        EXPECT_EQ(Lines(), (std::vector<std::string>{"error|AdvertLogs: error"}));
    }
}

// Works without the fixture, so the program folder is not moved to a temporary directory and the
// load reaches the program's own asset. The empty capture shows that it was read without a
// complaint.
TEST(LoggerSettingsAssetTest, ShippedAssetIsAFreshOne) {
    engine::Runtime runtime;
    engine::Log::SetSink([](const engine::LogLine&) {});
    engine::Log::SetCapture(true);
    auto settings =
        engine::Resources::Load<Vorn::Debugging::LoggerSettings>(Vorn::Debugging::LoggerSettings::ResourcePath);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->alwaysLogErrors);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
