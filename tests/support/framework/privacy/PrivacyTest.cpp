/*
 * Builds a temporary program folder with its own privacy assets, then prepares each run so that
 * consent dialogs and privacy events land in the fixture's story instead of on a screen. The
 * constructor does the folder work once and ends in SetUpRun; Restart makes a new runtime and
 * calls SetUpRun again, since the folder choice, scene, dialog opener and event handlers have to
 * be in place for that runtime too. Tests then answer the last recorded dialog and read the story
 * or the filtered log lines.
 */
#include "support/framework/privacy/PrivacyTest.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolders.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/privacy/ConsentDialog.h"
#include "framework/privacy/PrivacyManager.h"

namespace testing_support {

namespace {

using Vorn::Privacy::PrivacyManager;

// Has to match the category name that the constructor switches on in the logger settings.
constexpr std::string_view Header = "PrivacyLogs/";

}  // namespace

PrivacyTest::PrivacyTest() {
    // The program's own assets, so the other modules find theirs.
    std::filesystem::create_directories(program.Path() / "assets");
    // Copied before SetProgram below, while Resources() still gives the program's own folder; copy
    // makes the last folder only, so "assets" has to exist already.
    std::filesystem::copy(engine::DataFolders::Resources(), program.Path() / "assets" / "Resources",
                          std::filesystem::copy_options::recursive);
    engine::DataFolders::SetProgram(program.Path());
    WriteAsset("Vorn/LoggerSettings",
               R"({"CategorySettings": [{"categoryTypeName": "PrivacyLogs", "enableLogs": true}]})");
    WriteAsset("Vorn/PrivacyConstants",
               std::string(R"({"vornPrivacyUrl": ")") + PolicyUrl + R"(", "appleEulaUrl": ")" + LicenceUrl + "\"}");
    WritePrivacySettings(StartAtOnce);
    SetUpRun();
}

// The assertion ends this function alone: a failed write marks the test as failed, but the caller
// goes on.
void PrivacyTest::WriteAsset(std::string_view path, const std::string& json) {
    const std::filesystem::path file = engine::Resources::PathOf(path);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(engine::WriteFileAtomically(file, json));
}

// No value and an empty string differ: the first removes the asset, the second leaves an empty
// file.
void PrivacyTest::WritePrivacySettings(const std::optional<std::string>& json) {
    if (json) {
        WriteAsset("Vorn/PrivacySettings", *json);
        return;
    }
    // The error code overload keeps a failed removal from throwing, and a file already gone is no
    // error.
    std::error_code ignored;
    std::filesystem::remove(engine::Resources::PathOf("Vorn/PrivacySettings"), ignored);
}

void PrivacyTest::SetUpRun() {
    engine::DataFolders::SetProgram(program.Path());
    AddScene("Game");
    // Replaces the silent opener that the base constructor and FreshRuntime install, so this has
    // to run after them. The neutral button keeps its label only; its action is dropped.
    Vorn::Privacy::GDPR::ConsentDialog::SetOpener(
        [this](const std::string& title, const std::string& message, const std::string& positive,
               Vorn::NativeDialog::Dialog::Action positiveAction, const std::string& negative,
               Vorn::NativeDialog::Dialog::Action negativeAction, const std::string& neutral,
               Vorn::NativeDialog::Dialog::Action) {
            story.push_back("dialog " + title);
            dialogs.push_back(
                {title, message, positive, negative, neutral, std::move(positiveAction), std::move(negativeAction)});
        });
    PrivacyManager::AppTrackingPermissionStateUpdatedAction().Add([this] { story.push_back("tracking updated"); });
    PrivacyManager::TermsAcceptedStateUpdatedAction().Add([this] { story.push_back("terms updated"); });
    PrivacyManager::PrivacyStateUpdatedAction().Add([this] { story.push_back("privacy updated"); });
    PrivacyManager::PrivacyRequestsCompleteAction().Add([this] { story.push_back("requests complete"); });
}

std::unique_ptr<engine::Runtime> PrivacyTest::Restart(bool saved) {
    // Has to come before FreshRuntime, which drains the save writer, so that what is saved on
    // leaving is on disk for the next run.
    if (saved) GoToBackground();
    auto next = FreshRuntime();
    // Cleared after the old run has gone to the background, so the story holds the new run's
    // entries only.
    story.clear();
    dialogs.clear();
    SetUpRun();
    return next;
}

void PrivacyTest::PressAccept() const {
    ASSERT_FALSE(dialogs.empty());
    // A copy: the action may open the next dialog.
    const auto action = dialogs.back().positiveAction;
    action();
}

void PrivacyTest::PressViewTerms() const {
    ASSERT_FALSE(dialogs.empty());
    // Copied for the same reason as in PressAccept: a new dialog can make the vector move its
    // elements while the action runs.
    const auto action = dialogs.back().negativeAction;
    action();
}

// Keeps messages that begin with the header and cuts its 12 characters: "PrivacyLogs/Origin: text"
// becomes "Origin: text".
std::vector<std::string> PrivacyTest::PrivacyLogLines() {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.message.starts_with(Header)) lines.push_back(line.message.substr(Header.size()));
    return lines;
}

}  // namespace testing_support
