/*
 * Follows dialogs on iOS from Dialog::OpenDialog to the native alert facility. Requests made
 * between frames are presented in the next Step, in the order asked, and a press is simulated by
 * the index of the alert and of its button.
 */
#include "framework/dialog/DialogAdapteriOS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "framework/dialog/Dialog.h"
#include "platform/ios/NativeAlertFacility.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"

namespace {

using platform::ios::NativeAlert;
using platform::ios::NativeAlertFacility;
using Vorn::NativeDialog::Dialog;

// The iPhone branch, reached by switching the platform before the load initialisers run.
class DialogAdapteriOSTest : public testing_support::FrameworkTest {
protected:
    DialogAdapteriOSTest() {
        engine::Platform::SetCurrent(engine::RuntimePlatform::IPhonePlayer);
        testing_support::LeaveOutConsentDialog();
        AddScene("Game");
        LoadNow("Game");
    }

    static std::vector<std::string> Labels(const NativeAlert& alert) {
        std::vector<std::string> labels;
        for (const NativeAlert::Button& button : alert.Buttons()) labels.push_back(button.label);
        return labels;
    }
};

TEST_F(DialogAdapteriOSTest, LabelledButtonsReachTheNativeAlertWithTheirActions) {
    std::vector<std::string> ran;
    // The second button has an action but an empty label, so it is left out. The alert then holds
    // Yes at index 0 and Later at index 1, and Press(0, 1) below runs "later", not "no".
    Dialog::OpenDialog(
        "Rate", "Do you like it?", "Yes", [&] { ran.push_back("yes"); }, "", [&] { ran.push_back("no"); }, "Later",
        [&] { ran.push_back("later"); });
    // The first button is kept even with an empty label, so this alert has one button, at index 0.
    Dialog::OpenDialog("Oops!", "No actions", "");
    EXPECT_TRUE(NativeAlertFacility::Presented().empty());
    Step();

    const auto& presented = NativeAlertFacility::Presented();
    ASSERT_EQ(presented.size(), 2u);
    EXPECT_EQ(presented[0].Title(), "Rate");
    EXPECT_EQ(presented[0].Message(), "Do you like it?");
    EXPECT_EQ(Labels(presented[0]), (std::vector<std::string>{"Yes", "Later"}));
    EXPECT_EQ(Labels(presented[1]), (std::vector<std::string>{""}));

    // The facility runs the action itself, on the main thread, at the press.
    EXPECT_TRUE(NativeAlertFacility::Press(0, 1));
    EXPECT_EQ(ran, (std::vector<std::string>{"later"}));
    // Alert 1 keeps its index after alert 0 was answered, and a button without an action still
    // accepts the press. The two presses after it name a button and an alert that do not exist and
    // are refused.
    EXPECT_TRUE(NativeAlertFacility::Press(1, 0));
    EXPECT_FALSE(NativeAlertFacility::Press(1, 1));
    EXPECT_FALSE(NativeAlertFacility::Press(2, 0));
    EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
