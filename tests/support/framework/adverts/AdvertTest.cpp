/*
 * Sets up a temporary program folder and a fake SDK, so a test can rewrite or remove the advert
 * settings without touching the source tree. The constructor puts types, assets, settings and SDK
 * in place before a scene loads. The start methods then build on each other: StartLoaded() runs
 * StartAccepted(), which runs Start() and accepts the terms.
 */
#include "support/framework/adverts/AdvertTest.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolders.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/privacy/GDPRManager.h"
#include "platform/adverts/AdsMediation.h"
#include "support/framework/analytics/AnalyticsTestTypes.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"

namespace testing_support {

namespace {

constexpr const char* SettingsPath = "Vorn/AdvertSettings";

// The shipped settings assets of the source tree, but the advert settings.
void CopyShippedAssets(const std::filesystem::path& program) {
    // The source is looked up before the constructor calls SetProgram(), so the copy comes from
    // the folder in use until then.
    const std::filesystem::path from = engine::DataFolders::Resources() / "Vorn";
    const std::filesystem::path to = program / "assets" / "Resources" / "Vorn";
    std::filesystem::create_directories(to);
    // The stem is compared, so a file such as AdvertSettings.json is left out whatever its
    // extension. Folders are copied with their contents.
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.path().stem() != "AdvertSettings")
            std::filesystem::copy(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::recursive);
}

}  // namespace

AdvertTest::AdvertTest(std::shared_ptr<const engine::TypeRegistry> types) {
    // Null selects the analytics test types; AnalyticsReady() and SentEvents() look for platforms
    // from that list.
    engine::UseTypeRegistry(types ? std::move(types) : AnalyticsTestTypes());
    CopyShippedAssets(program.Path());
    engine::DataFolders::SetProgram(program.Path());
    WriteSettings(DefaultSettings);
    platform::adverts::AdsMediation::Use(sdk);
    LeaveOutConsentDialog();
    Vorn::Debugging::DebugLogger::LoggerSettings().CategorySettings = {
        Vorn::Debugging::LogCategorySetting("AdvertLogs", true)};
    AddScene("Main");
}

void AdvertTest::WriteSettings(const std::string& json) const {
    const std::filesystem::path file = engine::Resources::PathOf(SettingsPath);
    std::filesystem::create_directories(file.parent_path());
    // A failed assertion returns from this function only, so the constructor or test that called
    // it carries on.
    ASSERT_TRUE(engine::WriteFileAtomically(file, json));
}

void AdvertTest::RemoveSettings() const {
    // With the error code overload a failed removal does not throw, and a file that is already
    // gone is no error.
    std::error_code ignored;
    std::filesystem::remove(engine::Resources::PathOf(SettingsPath), ignored);
}

void AdvertTest::AcceptTerms() { Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true); }

void AdvertTest::StartAccepted() {
    Start();
    AcceptTerms();
    StepFrames(2);
}

void AdvertTest::StartLoaded() {
    StartAccepted();
    AdvanceSeconds(1.0);
    StepFrames(4);
}

void AdvertTest::AnalyticsReady() {
    // The cast is to a reference, so a platform that is not a test platform throws std::bad_cast
    // instead of being skipped.
    for (auto* platform : Vorn::Analytics::AnalyticsManager::AnalyticsPlatforms())
        dynamic_cast<TestAnalyticsPlatform&>(*platform).ReportReady();
}

const std::vector<std::string>& AdvertTest::SentEvents() {
    for (auto* platform : Vorn::Analytics::AnalyticsManager::AnalyticsPlatforms())
        if (auto* first = dynamic_cast<FirstTestPlatform*>(platform)) return first->received;
    // Static, so the returned reference stays valid after the call when there is no
    // FirstTestPlatform.
    static const std::vector<std::string> none;
    return none;
}

}  // namespace testing_support
