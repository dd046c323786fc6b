#include "platform/android/AlertPanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/alert/AlertPanelLayout.h"
#include "platform/android/AlertDialogBuilder.h"
#include "platform/android/AndroidPlayer.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"
#include "support/platform/android/BridgeAlerts.h"

namespace {

using engine::GameObject;
using platform::AlertPanelLayout;
using platform::android::AlertPanels;
using platform::android::DialogInterface;
using testing_support::PressLog;
using testing_support::ShowAlert;

constexpr int Positive = DialogInterface::ButtonPositive;
constexpr int Negative = DialogInterface::ButtonNegative;
constexpr int Neutral = DialogInterface::ButtonNeutral;

class AlertPanelsTest : public testing_support::EngineTest {
protected:
    AlertPanelsTest() {
        AddScene("Main");
        LoadNow("Main");
        GameObject::Create("App")->AddComponent<testing_support::Recorder>(&calls, "App");
    }

    // The alert panels' canvases, lowest first.
    static std::vector<engine::Canvas*> PanelCanvases() {
        std::vector<engine::Canvas*> panels;
        for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
            if (canvas->GetGameObject()->Name() == "AlertDialog") panels.push_back(canvas);
        std::sort(panels.begin(), panels.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        return panels;
    }

    static GameObject* ButtonObject(engine::Canvas* panel, const char* name) {
        return panel->GetGameObject()->Find(std::string("Box/") + name);
    }

    static std::string TextOf(GameObject* object) { return object->GetComponent<engine::Text>()->text; }

    std::vector<std::string> FocusCalls() const {
        std::vector<std::string> focus;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(focus),
                     [](const std::string& call) { return call.find("Focus") != std::string::npos; });
        return focus;
    }

    testing_support::CallList calls;
    std::shared_ptr<PressLog> presses = std::make_shared<PressLog>();
};

TEST_F(AlertPanelsTest, AShownAlertBecomesAModalPanelAboveEverythingAtTheNextFrame) {
    ShowAlert("Save found", "Use the save from the cloud?", {{Positive, "Yes"}, {Negative, "No"}}, presses);
    EXPECT_TRUE(AlertPanels::Showing().empty());
    Step();

    ASSERT_EQ(AlertPanels::Showing().size(), 1u);
    const auto panels = PanelCanvases();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->sortingOrder, AlertPanelLayout::SortingOrder);
    EXPECT_EQ(panels[0]->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
    GameObject* box = panels[0]->GetGameObject()->Find("Box");
    EXPECT_EQ(TextOf(box->Find("Title")), "Save found");
    EXPECT_EQ(TextOf(box->Find("Message")), "Use the save from the cloud?");
    EXPECT_EQ(TextOf(ButtonObject(panels[0], "PositiveButton/Label")), "Yes");
    EXPECT_EQ(TextOf(ButtonObject(panels[0], "NegativeButton/Label")), "No");
    EXPECT_FALSE(ButtonObject(panels[0], "NeutralButton")->ActiveSelf());
    EXPECT_FALSE(AlertPanels::Showing()[0]->Cancelable());
}

TEST_F(AlertPanelsTest, APressClosesTheAlertAndItsListenerRunsOnTheUiThread) {
    ShowAlert("Rate us", "Enjoying the forge?", {{Positive, "Sure"}, {Neutral, "Later"}}, presses);
    Step();
    ButtonObject(PanelCanvases()[0], "NeutralButton")->GetComponent<engine::Button>()->Press();

    EXPECT_TRUE(AlertPanels::Showing().empty());
    const auto pressed = presses->Presses();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].which, Neutral);
    EXPECT_NE(pressed[0].thread, std::this_thread::get_id());
    Step();
    EXPECT_TRUE(PanelCanvases().empty());
}

// As on a phone, a second alert covers the first; the app's focus goes once and comes back once
// the last one closed, and the back key stays away from the app until then.
TEST_F(AlertPanelsTest, TwoAlertsStackAndHoldFocusAndBackKeyUntilBothAreAnswered) {
    ShowAlert("First", "One", {{Positive, "OK"}}, presses);
    ShowAlert("Second", "Two", {{Positive, "OK"}, {Negative, "Cancel"}}, presses);
    Step();
    const auto panels = PanelCanvases();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[1]->sortingOrder, panels[0]->sortingOrder + 1);
    EXPECT_EQ(TextOf(panels[1]->GetGameObject()->Find("Box/Title")), "Second");
    EXPECT_EQ(FocusCalls(), (std::vector<std::string>{"App:Focus(false)"}));
    EXPECT_TRUE(engine::Input::IsBackKeyCaptured());

    EXPECT_FALSE(AlertPanels::PressTop(Neutral));
    EXPECT_TRUE(AlertPanels::PressTop(Negative));
    Step();
    ASSERT_EQ(AlertPanels::Showing().size(), 1u);
    EXPECT_EQ(AlertPanels::Showing()[0]->Title(), "First");
    EXPECT_EQ(FocusCalls().size(), 1u);

    EXPECT_TRUE(AlertPanels::PressTop(Positive));
    EXPECT_EQ(FocusCalls(), (std::vector<std::string>{"App:Focus(false)", "App:Focus(true)"}));
    EXPECT_FALSE(engine::Input::IsBackKeyCaptured());
    const auto pressed = presses->Presses();
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0].which, Negative);
    EXPECT_EQ(pressed[1].which, Positive);
    EXPECT_FALSE(AlertPanels::PressTop(Positive));
}

TEST_F(AlertPanelsTest, TheBackKeyDoesNotReachTheAppWhileAnAlertShows) {
    ShowAlert("Wait", "Syncing", {{Positive, "OK"}}, presses);
    Step();
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_FALSE(engine::Input::BackKeyPressed());
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(AlertPanels::Showing().size(), 1u);

    AlertPanels::PressTop(Positive);
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(engine::Input::BackKeyPressed());
}

TEST_F(AlertPanelsTest, APanelDestroyedByOtherMeansGivesTheFocusBackWithoutAnAnswer) {
    ShowAlert("Gone", "Soon", {{Positive, "OK"}}, presses);
    Step();
    engine::Destroy(PanelCanvases()[0]->GetGameObject());
    Step();
    Step();
    EXPECT_TRUE(AlertPanels::Showing().empty());
    EXPECT_TRUE(engine::Application::IsFocused());
    EXPECT_FALSE(engine::Input::IsBackKeyCaptured());
    EXPECT_TRUE(presses->Presses().empty());
}

TEST_F(AlertPanelsTest, AnAlertShownOffTheUiThreadIsRefused) {
    platform::android::AlertDialogBuilder builder(platform::android::AndroidPlayer::CurrentActivity());
    auto dialog = builder.SetTitle("Main thread").Create();
    EXPECT_THROW(dialog->Show(), std::logic_error);
    Step();
    EXPECT_TRUE(AlertPanels::Showing().empty());
}

TEST_F(AlertPanelsTest, ABuilderKeepsTheLaterOfTwoSettingsOfAButton) {
    platform::android::AlertDialogBuilder builder(platform::android::AndroidPlayer::CurrentActivity());
    builder.SetNeutralButton("Maybe", presses).SetPositiveButton("Yes", presses).SetNeutralButton("Later", nullptr);
    const auto dialog = builder.Create();
    ASSERT_EQ(dialog->Buttons().size(), 2u);
    EXPECT_EQ(dialog->Buttons()[0].which, Positive);
    EXPECT_EQ(dialog->FindButton(Neutral)->label, "Later");
    EXPECT_FALSE(dialog->FindButton(Negative));
    EXPECT_TRUE(dialog->Cancelable());
    // A button without a listener only closes.
    EXPECT_TRUE(dialog->Click(Neutral));
    EXPECT_FALSE(dialog->Click(Negative));
    EXPECT_TRUE(presses->Presses().empty());
}

TEST_F(AlertPanelsTest, TheActivityLookupFailsWhileThePlayerHasNone) {
    platform::android::AndroidPlayer::SetActivityAvailable(false);
    EXPECT_THROW(platform::android::AndroidPlayer::CurrentActivity(), platform::android::AndroidBridgeError);
    platform::android::AndroidPlayer::SetActivityAvailable(true);
    EXPECT_EQ(platform::android::AndroidPlayer::CurrentActivity(), platform::android::AndroidPlayer::CurrentActivity());
}

}  // namespace
