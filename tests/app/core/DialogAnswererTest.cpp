/*
 * Covers the scripted answer to native alerts, from the command-line option to the button
 * callback. The fixture boots a real headless player on a temporary folder; a test then opens an
 * alert, runs frames past the answer delay and reads the outcome from the recorded answers, the
 * status line and the captured log. Consent tests keep the game's own terms dialog, while the
 * others leave it out so that their alerts are the only ones.
 */
#include "app/core/DialogAnswerer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/Player.h"
#include "app/core/StatusReport.h"
#include "app/view/PlayerReports.h"
#include "engine/core/Log.h"
#include "framework/dialog/Dialog.h"
#include "framework/privacy/ConsentDialog.h"
#include "framework/privacy/GDPRManager.h"
#include "support/TemporaryFolder.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"

namespace {

using Vorn::NativeDialog::Dialog;

app::ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "player");
    return app::ParsePlayerOptions(static_cast<int>(args.size()), args.data());
}

TEST(DialogAnswerOptionTest, TheAnswerIsOneOfTheThreeButtons) {
    struct Case {
        const char* value;
        app::DialogAnswer answer;
    };
    for (const Case& c : {Case{"positive", app::DialogAnswer::Positive}, Case{"negative", app::DialogAnswer::Negative},
                          Case{"neutral", app::DialogAnswer::Neutral}}) {
        const auto parsed = Parse({"--dialog-answer", c.value});
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->dialogAnswer, c.answer);
    }
    // Leaving the option out gives an empty optional, which is distinct from each of the three
    // answers.
    EXPECT_FALSE(Parse({}).options->dialogAnswer);
    // The names are case-sensitive, so "Positive" is refused like an unknown word. The error has
    // to name the option in each case, the missing value included.
    for (const std::vector<const char*>& bad :
         {std::vector<const char*>{"--dialog-answer", "yes"}, std::vector<const char*>{"--dialog-answer", "Positive"},
          std::vector<const char*>{"--dialog-answer"}}) {
        const auto parsed = Parse(bad);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find("--dialog-answer"), std::string::npos) << parsed.error;
    }
    EXPECT_NE(app::PlayerUsage("p").find("--dialog-answer positive|negative|neutral"), std::string::npos);
}

// A headless run of the game in which the program asks a question, as a consent or account
// screen does.
class ScriptedAlertTest : public ::testing::Test {
protected:
    // Starts a player with the given answer; an empty one leaves alerts to wait. The consent
    // dialog is left out unless asked for, since it would otherwise add an alert of its own to the
    // counts and answers.
    std::unique_ptr<app::Player> Boot(std::optional<app::DialogAnswer> answer, bool askForConsent = false,
                                      bool acceptTerms = false) {
        app::PlayerOptions options;
        options.dataDir = folder.Path();
        options.dialogAnswer = answer;
        options.acceptTerms = acceptTerms;
        auto player = std::make_unique<app::Player>(options);
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
        // This has to come before Boot, because the consent is the first thing a fresh install
        // asks.
        if (!askForConsent) testing_support::LeaveOutConsentDialog();
        EXPECT_TRUE(player->Boot());
        return player;
    }

    // Offers a positive and a negative button but no neutral one, which the fallback test relies
    // on. Each callback records its word, so a button pressed twice would show up as two entries.
    void Ask(const std::string& title) {
        Dialog::OpenDialog(
            title, "Keep this device's progress?", "Keep", [this] { answers.push_back("keep"); }, "Replace",
            [this] { answers.push_back("replace"); });
    }

    // Both members belong to the fixture and so outlive the player, a local of the test body: the
    // folder stays while the player uses it, and the callbacks can still write to the list.
    testing_support::TemporaryFolder folder;
    std::vector<std::string> answers;
};

TEST_F(ScriptedAlertTest, EachAlertIsAnsweredAFewFramesAfterItAppears) {
    auto player = Boot(app::DialogAnswer::Negative);
    Ask("Cloud save");
    Ask("Cloud save again");
    player->RunFrames(3);
    // Three frames are too few for an answer, so both alerts are still open, and the status line
    // names the later one.
    EXPECT_NE(app::StatusReport().find("alerts=2 waiting \"Cloud save again\""), std::string::npos);
    // Each alert gets its own delay, so two delays are run, with two frames to spare.
    player->RunFrames(2 * app::DialogAnswerer::AnswerDelayFrames + 2);

    EXPECT_EQ(answers, (std::vector<std::string>{"replace", "replace"}));
    EXPECT_NE(app::StatusReport().find("alerts=0"), std::string::npos);
    // Exactly one line for this title shows that the alert was answered once and not again on
    // later frames.
    EXPECT_EQ(engine::Log::CountContaining("Player: answered the alert \"Cloud save again\" with its negative button",
                                           engine::LogLevel::Info),
              1u);
    EXPECT_EQ(engine::Log::CountContaining("", engine::LogLevel::Error), 0u);
}

TEST_F(ScriptedAlertTest, WithoutAnAnswerTheAlertWaitsAndTheStatusLineSaysSo) {
    auto player = Boot(std::nullopt);
    Ask("Cloud save");
    player->RunFrames(120);
    EXPECT_TRUE(answers.empty());
    EXPECT_NE(app::StatusReport().find(" alerts=1 waiting \"Cloud save\""), std::string::npos) << app::StatusReport();
}

TEST_F(ScriptedAlertTest, AnAnswerTheAlertLacksFallsBackToItsPositiveButton) {
    auto player = Boot(app::DialogAnswer::Neutral);
    Ask("Cloud save");
    // The fallback waits as long as a normal answer does; the four extra frames leave room for the
    // alert to appear and its callback to run.
    player->RunFrames(app::DialogAnswerer::AnswerDelayFrames + 4);
    EXPECT_EQ(answers, (std::vector<std::string>{"keep"}));
    EXPECT_TRUE(
        engine::Log::AnyContaining("the alert \"Cloud save\" has no neutral button; answered with its positive"));
}

// The first thing a fresh install asks is the terms consent.
TEST_F(ScriptedAlertTest, AFreshInstallsConsentIsGivenByAPositiveAnswer) {
    auto player = Boot(app::DialogAnswer::Positive, true);
    player->RunFrames(app::DialogAnswerer::AnswerDelayFrames + 10);
    EXPECT_TRUE(Vorn::Privacy::GDPR::GDPRManager::HasGivenConsent());
    EXPECT_TRUE(engine::Log::AnyContaining(std::string("answered the alert \"") +
                                           Vorn::Privacy::GDPR::ConsentDialog::Title + "\" with its positive button"));
}

// --accept-terms answers the consent alone: any other alert still waits for its player.
TEST_F(ScriptedAlertTest, AcceptTermsGivesConsentAndLeavesOtherAlertsWaiting) {
    auto player = Boot(std::nullopt, true, true);
    player->RunFrames(app::DialogAnswerer::AnswerDelayFrames + 10);
    EXPECT_TRUE(Vorn::Privacy::GDPR::GDPRManager::HasGivenConsent());
    // Asked only after the consent is settled, so this alert is the only one open and the status
    // line must count one.
    Ask("Cloud save");
    player->RunFrames(3 * app::DialogAnswerer::AnswerDelayFrames);
    EXPECT_TRUE(answers.empty());
    EXPECT_NE(app::StatusReport().find(" alerts=1 waiting \"Cloud save\""), std::string::npos);
}

TEST_F(ScriptedAlertTest, AConsentNobodyAnswersIsReportedOnce) {
    auto player = Boot(std::nullopt, true);
    std::FILE* out = std::tmpfile();
    app::PlayerReports reports(player->Options(), out);
    // The reports run after each frame, so 120 frames give 120 chances to repeat the line.
    player->SetAfterFrame([&] { reports.AfterFrame(); });
    player->RunFrames(120);
    // A stream that was written must be repositioned before it is read, and reading has to start
    // at its beginning.
    std::rewind(out);
    std::string printed;
    // The character is held in an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(out)) != EOF;) printed += static_cast<char>(c);
    std::fclose(out);
    // Comparing the whole output, not searching in it, is what proves that the line came once and
    // nothing else was printed.
    EXPECT_EQ(printed, "Waiting for the terms of service to be accepted\n");
    EXPECT_FALSE(Vorn::Privacy::GDPR::GDPRManager::HasGivenConsent());
}

}  // namespace
