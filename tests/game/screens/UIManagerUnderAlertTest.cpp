#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "platform/android/AlertPanels.h"
#include "support/game/screens/ScreenSceneTest.h"
#include "support/platform/android/BridgeAlerts.h"

namespace {

using platform::android::AlertPanels;
using platform::android::DialogInterface;

// A native alert holds the back key while it shows: the screen stack under it neither closes
// its top screen nor sends the app to the background, and gets the key again once it is gone.
class UIManagerUnderAlertTest : public testing_support::ScreenSceneTest {
protected:
    UIManagerUnderAlertTest() {
        Settle();
        screen = AddScreen("Options");
    }

    void ShowAlert() {
        testing_support::ShowAlert("Oops!", "Something went wrong", {{DialogInterface::ButtonPositive, "OK"}},
                                   std::make_shared<testing_support::PressLog>());
        Step();
        ASSERT_EQ(AlertPanels::Showing().size(), 1u);
    }

    UIScreen* screen = nullptr;
};

TEST_F(UIManagerUnderAlertTest, TheBackKeyLeavesTheTopScreenOpenUntilTheAlertIsAnswered) {
    screen->Open();
    ShowAlert();
    PressBack();
    EXPECT_TRUE(screen->IsOpen());

    AlertPanels::PressTop(DialogInterface::ButtonPositive);
    PressBack();
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(UIManagerUnderAlertTest, UnderAnAlertTheBackKeyDoesNotSendTheAppAway) {
    ShowAlert();
    PressBack();
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 0);

    AlertPanels::PressTop(DialogInterface::ButtonPositive);
    PressBack();
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 1);
}

}  // namespace
