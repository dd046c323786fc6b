/*
 * Tests dialogs from the request to the answer, mostly on Android. OpenDialog only queues: the
 * next frame passes the alert to the Android UI thread, and the answer comes back to the main
 * thread, where its action runs in a later frame. One fixture records the alerts in a substitute
 * window, one uses the real alert panels and listens to focus changes, and the last checks which
 * adapter a platform gets and what happens without one.
 */
#include "framework/dialog/Dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/dialog/DialogAdapter.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "platform/android/AlertPanels.h"
#include "platform/android/AndroidPlayer.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"
#include "support/platform/android/RecordingAlertWindow.h"

namespace {

using platform::android::AlertDialog;
using platform::android::DialogInterface;
using testing_support::RecordingAlertWindow;
using Vorn::General::AppFocusMethodBroadcaster;
using Vorn::NativeDialog::Dialog;

constexpr int Positive = DialogInterface::ButtonPositive;
constexpr int Negative = DialogInterface::ButtonNegative;
constexpr int Neutral = DialogInterface::ButtonNeutral;

// Dialogs on the player's platform, Android, with the alerts going to a recording window.
class DialogTest : public testing_support::FrameworkTest {
protected:
    DialogTest() {
        testing_support::LeaveOutConsentDialog();
        AddScene("Game");
        LoadNow("Game");
    }

    // The alerts the UI thread has shown after one more frame.
    std::vector<RecordingAlertWindow::Shown> AlertsAfterAFrame() {
        Step();
        return window->Alerts();
    }

    // Pairs a button's id with its text. The defaulted comparison lets whole lists be compared,
    // order included.
    struct Label {
        int which;
        std::string label;
        bool operator==(const Label&) const = default;
    };
    static std::vector<Label> Labels(const AlertDialog& dialog) {
        std::vector<Label> labels;
        for (const AlertDialog::Button& button : dialog.Buttons()) labels.push_back({button.which, button.label});
        return labels;
    }

    static std::string Trigger() {
        // Nothing has been set until a dialog shows, which reads as "none" here; afterwards the
        // trigger is "native_dialog_" followed by the title.
        const auto trigger = AppFocusMethodBroadcaster::LastMethodSet();
        return trigger ? trigger->TriggerMethod() : "none";
    }

    // Member initialisers run before the constructor body, so the recording window is in place
    // before the scene loads.
    std::shared_ptr<RecordingAlertWindow> window = RecordingAlertWindow::Install();
};

TEST_F(DialogTest, TitleAndMessageAloneShowOneOkButtonNotDismissedByBackOrTaps) {
    Dialog::OpenDialog("Welcome", "The forge is lit.");
    EXPECT_TRUE(window->Alerts().empty());

    const auto alerts = AlertsAfterAFrame();
    ASSERT_EQ(alerts.size(), 1u);
    const AlertDialog& alert = *alerts[0].dialog;
    EXPECT_EQ(alert.Title(), "Welcome");
    EXPECT_EQ(alert.Message(), "The forge is lit.");
    EXPECT_EQ(Labels(alert), (std::vector<Label>{{Positive, "OK"}}));
    EXPECT_FALSE(alert.Cancelable());
    // The alert is shown on the UI thread, not on the test's own thread, which acts as the main
    // thread.
    EXPECT_NE(alerts[0].thread, std::this_thread::get_id());
    // The log line ends with the button labels in brackets; OK is the label used when the caller
    // gives none.
    EXPECT_TRUE(LogContains("Dialog \"Welcome\": The forge is lit. [OK]"));
}

TEST_F(DialogTest, ButtonsAppearForNonEmptyLabelsButThePositiveOneAlways) {
    struct Case {
        const char* positive;
        const char* negative;
        const char* neutral;
        std::vector<Label> shown;
    };
    const Case cases[] = {
        {"", "", "", {{Positive, ""}}},
        {"Yes", "No", "", {{Positive, "Yes"}, {Negative, "No"}}},
        {"Yes", "", "Later", {{Positive, "Yes"}, {Neutral, "Later"}}},
        {"Yes", "No", "Later", {{Positive, "Yes"}, {Negative, "No"}, {Neutral, "Later"}}},
    };
    // Each button gets an action in each case, so only the label can decide whether it appears:
    // the first case passes three actions and still shows one button.
    const auto any = [] {};
    for (const Case& c : cases)
        Dialog::OpenDialog("Choice", "Which?", c.positive, any, c.negative, any, c.neutral, any);
    const auto alerts = AlertsAfterAFrame();
    // The requests queued before one Step all come out in that frame and in the order asked, so
    // index i pairs an alert with its case. Checking the size first keeps the loop within the
    // table.
    ASSERT_EQ(alerts.size(), std::size(cases));
    for (std::size_t i = 0; i < alerts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Labels(*alerts[i].dialog), cases[i].shown);
    }
}

TEST_F(DialogTest, TheGenericDialogSaysOopsWithTheErrorCodeOnASecondLine) {
    Dialog::DisplayGenericSomethingWentWrongCheckInternetDialog();
    Dialog::DisplayGenericSomethingWentWrongCheckInternetDialog("1012");
    const auto alerts = AlertsAfterAFrame();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].dialog->Message(), "Something went wrong. Please check your internet connection");
    EXPECT_EQ(alerts[1].dialog->Message(), "Something went wrong. Please check your internet connection\n(Error 1012)");
    for (const auto& alert : alerts) {
        EXPECT_EQ(alert.dialog->Title(), "Oops!");
        EXPECT_EQ(Labels(*alert.dialog), (std::vector<Label>{{Positive, "OK"}}));
    }
    // The title goes into the trigger unchanged, punctuation included.
    EXPECT_EQ(Trigger(), "native_dialog_Oops!");
}

TEST_F(DialogTest, TheFocusTriggerIsSetWhenTheDialogShowsNotWhenItIsAskedFor) {
    Dialog::OpenDialog("Cloud save", "Keep this device's progress?");
    EXPECT_EQ(Trigger(), "none");
    Step();
    EXPECT_EQ(Trigger(), "native_dialog_Cloud save");
}

// The press arrives on a platform thread; the action runs on the main thread, in a later frame.
TEST_F(DialogTest, AnAnswerFromAnotherThreadRunsItsActionOnTheMainThreadInALaterFrame) {
    std::vector<std::string> ran;
    std::thread::id ranOn;
    int ranInFrame = -1;
    // Makes an action that records what ran, on which thread and in which frame. The inner lambda
    // copies what, because that parameter is gone by the time the action runs; the other variables
    // belong to the test and can be held by reference.
    const auto note = [&](const char* what) {
        return [&, what] {
            ran.push_back(what);
            ranOn = std::this_thread::get_id();
            ranInFrame = engine::Time::FrameCount();
        };
    };
    Dialog::OpenDialog("Reset", "Start over?", "Yes", note("yes"), "No", note("no"));
    ASSERT_EQ(AlertsAfterAFrame().size(), 1u);

    ASSERT_TRUE(window->PressFromPlatformThread(0, Negative));
    // Read after the press and before the Step, so the check below means exactly the next frame: a
    // press in frame 10 must run its action in frame 11.
    const int pressedInFrame = engine::Time::FrameCount();
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"no"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(ranInFrame, pressedInFrame + 1);

    // A button without an action only closes the dialog.
    Dialog::OpenDialog("Note", "Saved.");
    // The answered alert stays in the recording, so the count grows to two and the new alert has
    // index 1.
    ASSERT_EQ(AlertsAfterAFrame().size(), 2u);
    ASSERT_TRUE(window->PressFromPlatformThread(1, Positive));
    Step();
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(DialogTest, ADialogAskedForOnAnotherThreadShowsAtTheNextFrame) {
    std::thread platformThread([] { Dialog::OpenDialog("Signed in", "Welcome back."); });
    // The join completes the request before the checks start, so the empty list that follows shows
    // that the other thread only queued the dialog.
    platformThread.join();
    EXPECT_TRUE(window->Alerts().empty());
    const auto alerts = AlertsAfterAFrame();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].dialog->Title(), "Signed in");
}

TEST_F(DialogTest, AFailedActivityLookupEndsTheDisplayWithAnErrorLine) {
    // Without an activity the alert cannot be shown. The failure must end in a single error line
    // and must not escape from Step().
    platform::android::AndroidPlayer::SetActivityAvailable(false);
    Dialog::OpenDialog("Lost", "No activity.");
    EXPECT_TRUE(AlertsAfterAFrame().empty());
    EXPECT_TRUE(LogContains("the player has no current activity"));
    EXPECT_EQ(ErrorCount(), 1u);
}

// ---- The real alert panels

class DialogOnScreenTest : public testing_support::FrameworkTest {
protected:
    DialogOnScreenTest() {
        testing_support::LeaveOutConsentDialog();
        AddScene("Game");
        LoadNow("Game");
        AppFocusMethodBroadcaster::OnAppFocusAction().Add(
            [this](bool focus, AppFocusMethodBroadcaster::MethodInfo info) {
                // Builds entries such as "loss native_dialog_Cloud save". A focus change that
                // arrives without method info is noted as "player".
                story.push_back(std::string(focus ? "gain " : "loss ") + (info ? info->TriggerMethod() : "player"));
            });
    }

    // The first Step passes the alert to the UI thread, the wait lets that thread show it, and the
    // second Step gives the main thread a frame with the alert already up.
    void ShowFrame() {
        Step();
        platform::android::AndroidPlayer::WaitForUiThread();
        Step();
    }
};

// Showing and closing the alert is a focus loss and gain that the program caused.
TEST_F(DialogOnScreenTest, AlertHoldsTheFocusAsTheProgramsOwnUntilAnsweredThenActs) {
    bool answered = false;
    Dialog::OpenDialog(
        "Cloud save", "Use the cloud's progress?", "Yes", [&] { answered = true; }, "No");
    ShowFrame();
    ASSERT_EQ(platform::android::AlertPanels::Showing().size(), 1u);
    EXPECT_EQ(story, (testing_support::Story{"loss native_dialog_Cloud save"}));

    // However long the alert stays open, the gain at its close must carry the same trigger as the
    // loss.
    AdvanceSeconds(5);
    ASSERT_TRUE(platform::android::AlertPanels::PressTop(Positive));
    EXPECT_EQ(story, (testing_support::Story{"loss native_dialog_Cloud save", "gain native_dialog_Cloud save"}));
    // The focus is back as soon as the alert closes, but the answer still needs the UI thread and
    // one main-thread frame, so the action has not run yet.
    EXPECT_FALSE(answered);
    platform::android::AndroidPlayer::WaitForUiThread();
    Step();
    EXPECT_TRUE(answered);
}

TEST_F(DialogOnScreenTest, TwoDialogsShowOneAboveTheOther) {
    Dialog::OpenDialog("First", "One");
    Dialog::OpenDialog("Second", "Two");
    ShowFrame();
    const auto showing = platform::android::AlertPanels::Showing();
    // Both alerts are open at once: the second neither waits for the first nor replaces it, as it
    // would in the editor's single dialog.
    ASSERT_EQ(showing.size(), 2u);
    EXPECT_EQ(showing[0]->Title(), "First");
    EXPECT_EQ(showing[1]->Title(), "Second");
}

// ---- The adapter chosen at load

class DialogAdapterChoiceTest : public testing_support::FrameworkTest {};

TEST_F(DialogAdapterChoiceTest, TheFirstAdapterValidOnThePlatformIsKept) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* adapter;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Android, "Vorn.NativeDialog.DialogAdapterAndroid"},
        {engine::RuntimePlatform::IPhonePlayer, "Vorn.NativeDialog.DialogAdapteriOS"},
        {engine::RuntimePlatform::WindowsEditor, "Vorn.NativeDialog.DialogAdapterEditor"},
        {engine::RuntimePlatform::OSXEditor, "Vorn.NativeDialog.DialogAdapterEditor"},
        {engine::RuntimePlatform::LinuxPlayer, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter);
        engine::Platform::SetCurrent(c.platform);
        // Chooses afresh on each call, from the platform set just before, so one test can go
        // through the whole table. An earlier choice must not linger: LinuxPlayer follows an
        // editor case and still has to end with no adapter.
        Dialog::Initialize();
        const auto* adapter = Dialog::DialogAdapter();
        EXPECT_EQ(adapter ? adapter->GetType().FullName() : "none", c.adapter);
    }
    EXPECT_TRUE(LogContains("Dialog: no dialog adapter is valid on LinuxPlayer"));
}

// Where no adapter draws dialogs they are only logged, and no focus change is marked.
TEST_F(DialogAdapterChoiceTest, WithoutAnAdapterTheDialogIsOnlyLogged) {
    engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxPlayer);
    testing_support::LeaveOutConsentDialog();
    AddScene("Game");
    LoadNow("Game");
    // The empty braces fill the place of the OK action, so that the Cancel label can follow. Both
    // labels reach the log line although no button is drawn.
    Dialog::OpenDialog("Desktop", "Nothing draws this.", "OK", {}, "Cancel");
    Step();
    EXPECT_TRUE(LogContains("Dialog \"Desktop\": Nothing draws this. [OK] [Cancel]"));
    // No alert takes the focus here, so a trigger would blame the dialog for a focus change it did
    // not cause.
    EXPECT_FALSE(AppFocusMethodBroadcaster::LastMethodSet());
    EXPECT_TRUE(platform::android::AlertPanels::Showing().empty());
    // Having no adapter is an accepted state on this platform, so it must not be reported as an
    // error.
    EXPECT_EQ(engine::Log::CountContaining("Dialog", engine::LogLevel::Error), 0u);
}

}  // namespace
