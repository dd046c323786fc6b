/*
 * Checks the privacy sequence that begins with the first scene: the app tracking step, then the
 * consent dialog, then the completion event. Tests drive it by loading a scene, pressing the
 * recorded dialog's buttons and moving time on. They compare two records from the fixture: story,
 * which lists events in order, and the privacy log lines. Restart stands for a new launch, and
 * passing false loses an acceptance that was not saved. Later cases cover the settings that put
 * off the start, and the callbacks held until the terms are accepted.
 */
#include "framework/privacy/PrivacyManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/FrameworkLoadInitialisers.h"
#include "framework/privacy/AppTracking.h"
#include "framework/privacy/GDPRManager.h"
#include "support/framework/privacy/PrivacyTest.h"

namespace {

using testing_support::Story;
using Vorn::Privacy::PrivacyManager;
using Vorn::Privacy::GDPR::GDPRManager;
using Lines = std::vector<std::string>;

// The ten log lines of a first run up to the open dialog. They are compared as a whole list, so an
// extra, missing or reordered line fails. The tracking step finishes without waiting, because the
// platform does not support it.
const Lines FirstRunUntilTheDialog = {
    "PrivacyManager: On loaded first scene the privacy requests are not completed. Now the privacy stages that aren't "
    "completed will run",
    "PrivacyManager: Detected privacy settings asset",
    "PrivacyManager: Privacy requests logic started",
    "PrivacyManager: Start app tracking request",
    "PrivacyManager: Has not already made app tracking request. Starting request now",
    "AppTracking: Current platform does not support app tracking, returning app tracking consent as true",
    "PrivacyManager: Received callback from AppTracking indicating that request is complete. Completed app tracking "
    "request",
    "PrivacyManager: Start GDPR request",
    "PrivacyManager: Does not have GDPR consent yet. Call GDPRManager request",
    "GDPRManager: Showing native GDPR consent screen",
};

// The four lines that an accept adds to a first run.
const Lines Acceptance = {
    "GDPRManager: User has accepted GDPR terms",
    "GDPRManager: Updating user GDPR consent state. Accepted state: True",
    "PrivacyManager: Received callback from GDPRManager request. Completed GDPR request. Consent given: True",
    "PrivacyManager: All privacy requests are complete",
};

// Takes the first list by value, so appending leaves the shared constant as it was.
Lines Joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

using PrivacyManagerTest = testing_support::PrivacyTest;

// ---- The sequence

TEST_F(PrivacyManagerTest, FirstRunRaisesTheTrackingEventsBeforeTheDialogAndEndsOnAccept) {
    LoadNow("Game");
    // The tracking step raises its pair of events before the dialog opens; "privacy updated" comes
    // again with the terms, once for each finished step.
    EXPECT_EQ(story, (Story{"tracking updated", "privacy updated", "dialog Welcome"}));
    // Ends the test when there is no dialog, as dialogs[0] would then be out of range.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Welcome");
    EXPECT_EQ(dialogs[0].message, "Before starting please accept our terms of service");
    EXPECT_EQ(dialogs[0].positive, "Accept");
    EXPECT_EQ(dialogs[0].negative, "View Terms");
    EXPECT_EQ(dialogs[0].neutral, "");
    EXPECT_TRUE(PrivacyManager::HasCompletedAppTrackingPermissionRequest());
    EXPECT_FALSE(PrivacyManager::HasPlayerAcceptedTerms());
    EXPECT_EQ(PrivacyLogLines(), FirstRunUntilTheDialog);

    story.clear();
    PressAccept();
    EXPECT_EQ(story, (Story{"terms updated", "privacy updated", "requests complete"}));
    EXPECT_TRUE(PrivacyManager::HasCompletedPrivacyRequests());
    // Only the story was cleared, not the log, so the expected list is both halves: ten lines
    // before the press and four after it.
    EXPECT_EQ(PrivacyLogLines(), Joined(FirstRunUntilTheDialog, Acceptance));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PrivacyManagerTest, SecondRunAfterAcceptanceShowsNothingAndEndsAtFirstScene) {
    LoadNow("Game");
    PressAccept();
    auto secondRun = Restart();
    // Read before the scene loads, so these values come from the first run's save and not from
    // anything the second run does.
    EXPECT_EQ(engine::PlayerPrefs::GetString("GDPRHasGivenConsentSaveKey"), "true");
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppTrackingHasRequestedAuthorization"), "true");

    LoadNow("Game");
    // Nothing changes in this run, so the completion event comes without the "updated" events.
    EXPECT_EQ(story, (Story{"requests complete"}));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(PrivacyManager::HasPlayerAcceptedTerms());
    EXPECT_EQ(PrivacyLogLines(),
              (Lines{"PrivacyManager: On loaded first scene the privacy requests have already been completed in a "
                     "previous session. Calling PrivacyRequestsCompleteAction"}));
}

TEST_F(PrivacyManagerTest, AnAcceptanceTheAppNeverSavedIsAskedForAgain) {
    LoadNow("Game");
    PressAccept();
    // Passing false loses the unsaved acceptance. The tracking answer goes with it, which is why
    // the whole first-run story repeats below.
    auto secondRun = Restart(false);
    LoadNow("Game");
    EXPECT_EQ(story, (Story{"tracking updated", "privacy updated", "dialog Welcome"}));
    EXPECT_FALSE(PrivacyManager::HasPlayerAcceptedTerms());
}

TEST_F(PrivacyManagerTest, ViewTermsOpensThePolicyAndAsksAgainWithoutEverCompleting) {
    LoadNow("Game");
    // Each press opens the policy page and shows the dialog again: one dialog from the load and
    // three from the presses make the four expected below.
    for (int press = 0; press < 3; ++press) PressViewTerms();
    // Gives a late completion or a surplus dialog some frames in which to appear.
    StepFrames(5);
    EXPECT_EQ(dialogs.size(), 4u);
    EXPECT_EQ(engine::Application::OpenedURLs(), (std::vector<std::string>(3, PolicyUrl)));
    EXPECT_FALSE(PrivacyManager::HasPlayerAcceptedTerms());
    EXPECT_EQ(std::count(story.begin(), story.end(), "requests complete"), 0);
    const Lines lines = PrivacyLogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GDPRManager: User requested to view GDPR terms"), 3);

    PressAccept();
    EXPECT_EQ(std::count(story.begin(), story.end(), "requests complete"), 1);
}

TEST_F(PrivacyManagerTest, TheSequenceRunsAlikeWithTheLoadInitialisersReversed) {
    // Set before the load so that the first scene already runs with the reversed order. The events
    // and log lines must match the normal order exactly.
    runtime.SetLoadInitialisers(Vorn::Core::FrameworkLoadInitialisers(), engine::InitialiserOrder::Reversed);
    LoadNow("Game");
    PressAccept();
    EXPECT_EQ(story, (Story{"tracking updated", "privacy updated", "dialog Welcome", "terms updated", "privacy updated",
                            "requests complete"}));
    EXPECT_EQ(PrivacyLogLines(), Joined(FirstRunUntilTheDialog, Acceptance));
}

TEST_F(PrivacyManagerTest, ThePagesOpenTheirAddressesAndAMissingAddressOpensNothing) {
    PrivacyManager::GoToVornPrivacyWebpage();
    PrivacyManager::GoToAppleEulaWebpage();
    EXPECT_EQ(engine::Application::OpenedURLs(), (std::vector<std::string>{PolicyUrl, LicenceUrl}));

    WriteAsset("Vorn/PrivacyConstants", R"({"vornPrivacyUrl": ""})");
    // The restart makes the new run read the changed asset. It also starts a new list of opened
    // addresses, so the two pages opened above no longer count.
    auto run = Restart(false);
    PrivacyManager::GoToVornPrivacyWebpage();
    PrivacyManager::GoToAppleEulaWebpage();
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
    EXPECT_TRUE(LogContains("No address for the privacy policy page; nothing opened"));
    EXPECT_TRUE(LogContains("No address for the licence page; nothing opened"));
}

TEST_F(PrivacyManagerTest, ARequestWhileTheSequenceWaitsOnThePlayerShowsNoSecondDialog) {
    LoadNow("Game");
    // The first sequence is still waiting for an answer. This call is only logged, and the waiting
    // sequence goes on to complete once.
    PrivacyManager::RunPrivacyRequests();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(PrivacyLogLines().back(), "PrivacyManager: Privacy requests are already running");
    PressAccept();
    EXPECT_EQ(std::count(story.begin(), story.end(), "requests complete"), 1);
}

TEST_F(PrivacyManagerTest, AcceptingTwiceRaisesTheChangeOnce) {
    LoadNow("Game");
    PressAccept();
    story.clear();
    // The consent is already true, so neither storing the same value nor asking again may raise an
    // event or open a dialog.
    GDPRManager::UpdateConsentState(true);
    GDPRManager::RequestGDPRConsent();
    EXPECT_TRUE(story.empty());
    EXPECT_EQ(dialogs.size(), 1u);
}

// ---- When the sequence starts

struct StartCase {
    const char* label;
    // The text of the settings asset; without a value there is no asset.
    std::optional<std::string> settings;
    const char* line;                   // a privacy line of the first scene
    std::optional<double> dialogAfter;  // seconds; never when empty
};

TEST_F(PrivacyManagerTest, TheSettingsDecideWhenTheSequenceStarts) {
    // Pins the precedence of the settings. The manual flag wins over a delay, and a delay counts
    // only when it is switched on and above zero, so 0 and -1 start at once. An asset whose delay
    // is the word "soon" is treated like a missing one. The log prints the delay without padding:
    // 2.5 gives "2.5 seconds" and 3 gives "3 seconds".
    const StartCase cases[] = {
        {"no asset", std::nullopt, "PrivacyManager: Privacy settings asset not found. Running privacy requests", 0.0},
        {"unreadable asset", R"({"delay": "soon"})",
         "PrivacyManager: Privacy settings asset not found. Running privacy requests", 0.0},
        {"both off", StartAtOnce, "GDPRManager: Showing native GDPR consent screen", 0.0},
        {"manual, with a delay too",
         R"({"manuallyCallPrivacyRequests": true, "delayPrivacyRequests": true, "delay": 1})",
         "PrivacyManager: Privacy settings are set to manually call the requests. Will now wait for "
         "RunPrivacyRequests() to be called manually",
         std::nullopt},
        {"delay of 2.5 s", R"({"delayPrivacyRequests": true, "delay": 2.5})",
         "PrivacyManager: Privacy settings have a delay before calling the requests. Delay is 2.5 seconds", 2.5},
        {"delay of 3 s", R"({"delayPrivacyRequests": true, "delay": 3})",
         "PrivacyManager: Privacy settings have a delay before calling the requests. Delay is 3 seconds", 3.0},
        {"delay switched on, 0 s", R"({"delayPrivacyRequests": true, "delay": 0})",
         "GDPRManager: Showing native GDPR consent screen", 0.0},
        {"delay switched on, -1 s", R"({"delayPrivacyRequests": true, "delay": -1})",
         "GDPRManager: Showing native GDPR consent screen", 0.0},
        {"delay switched off, 5 s", R"({"delayPrivacyRequests": false, "delay": 5})",
         "GDPRManager: Showing native GDPR consent screen", 0.0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Written before the restart, so that the new run starts with this case's settings and
        // without the consent of an earlier one.
        WritePrivacySettings(c.settings);
        auto run = Restart(false);
        bool ranAfterTerms = false;
        PrivacyManager::CallbackWhenTermsAccepted([&ranAfterTerms] { ranAfterTerms = true; });
        LoadNow("Game");
        const Lines lines = PrivacyLogLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        // An optional without a value is not equal to 0.0, so the manual case carries on to the
        // checks below.
        if (c.dialogAfter == 0.0) {
            EXPECT_EQ(dialogs.size(), 1u);
            continue;
        }
        // Brackets the start time. For a delay of 2.5 the dialog must be absent at 2.4 seconds and
        // present at 2.6. The manual case has no time of its own, so 10 seconds stand in as long
        // enough to show that nothing starts by itself.
        const double wait = c.dialogAfter.value_or(10.0);
        AdvanceSeconds(wait - 0.1);
        EXPECT_TRUE(dialogs.empty());
        // The delay holds back the whole sequence, the tracking step included, and not just the
        // dialog.
        EXPECT_FALSE(PrivacyManager::HasCompletedAppTrackingPermissionRequest());
        AdvanceSeconds(0.2);
        EXPECT_EQ(dialogs.size(), c.dialogAfter ? 1u : 0u);
        if (!c.dialogAfter) {
            EXPECT_FALSE(ranAfterTerms);
            // In manual mode this call is what starts the sequence, and the dialog is there when
            // it returns.
            PrivacyManager::RunPrivacyRequests();
            EXPECT_EQ(dialogs.size(), 1u);
        }
    }
}

// ---- The gate

TEST_F(PrivacyManagerTest, CallbacksWaitForAcceptanceAndRunInOrderBeforeItsEvent) {
    LoadNow("Game");
    story.clear();
    // Registers another callback while the waiting ones are being run. The newcomer must neither
    // be lost nor jump ahead of those already in line.
    PrivacyManager::CallbackWhenTermsAccepted([this] {
        story.push_back("a");
        PrivacyManager::CallbackWhenTermsAccepted([this] { story.push_back("given by a"); });
    });
    // A callback that throws must not stop the ones behind it or the events that follow; its
    // message goes to the log.
    PrivacyManager::CallbackWhenTermsAccepted([] { throw std::runtime_error("broken"); });
    PrivacyManager::CallbackWhenTermsAccepted([this] { story.push_back("b"); });
    StepFrames(3);
    EXPECT_TRUE(story.empty());

    PressAccept();
    // The queue runs as a, the broken one, b, and then the callback that a added. The terms event
    // comes only after all of them, so its listeners find the held work done.
    EXPECT_EQ(story, (Story{"a", "b", "given by a", "terms updated", "privacy updated", "requests complete"}));
    EXPECT_TRUE(LogContains("A callback waiting for the terms failed: broken"));

    story.clear();
    // After the acceptance a callback runs within the call itself; no frame is stepped before the
    // check.
    PrivacyManager::CallbackWhenTermsAccepted([this] { story.push_back("c"); });
    EXPECT_EQ(story, (Story{"c"}));
}

TEST_F(PrivacyManagerTest, CallbacksGivenBeforeTheSavedConsentLoadedRunAtTheFirstScene) {
    LoadNow("Game");
    PressAccept();
    auto secondRun = Restart();
    // The player accepted in the earlier run, but the saved consent is not loaded until the first
    // scene, so the callback has to wait even now.
    PrivacyManager::CallbackWhenTermsAccepted([this] { story.push_back("early"); });
    EXPECT_TRUE(story.empty());
    LoadNow("Game");
    // The held callback runs before the completion event, in the same order as on a first run.
    EXPECT_EQ(story, (Story{"early", "requests complete"}));
}

}  // namespace
