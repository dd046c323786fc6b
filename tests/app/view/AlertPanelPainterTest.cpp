/*
 * Checks that a native alert is painted above the game and can be answered with the pointer. The
 * fixture opens an alert over a visible loading screen; the tests paint the interface into a draw
 * list and find labels and quads in it. Later commands cover earlier ones, so a position in the
 * list stands for depth, and the label boxes found there also give the points to click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/view/DrawList.h"
#include "app/view/UserInterfacePainter.h"
#include "app/view/WindowSpace.h"
#include "engine/input/Input.h"
#include "framework/dialog/Dialog.h"
#include "framework/ui/LoadingScreenController.h"
#include "platform/alert/AlertPanelLayout.h"
#include "platform/android/AlertPanels.h"
#include "platform/android/AndroidPlayer.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"

namespace {

using app::DrawList;
using app::FilledQuad;
using app::TextLabel;
using Vorn::NativeDialog::Dialog;

// The native alert as the window shows it: a panel of the UI model, in window pixels, over
// everything the game draws, the loading screen included, and its buttons take clicks.
class AlertPanelPainterTest : public testing_support::FrameworkTest {
protected:
    AlertPanelPainterTest() {
        // The consent dialog has to be left out before the scene loads, so that the alert opened
        // below is the only one showing.
        testing_support::LeaveOutConsentDialog();
        AddScene("Game");
        LoadNow("Game");
        Vorn::UI::LoadingScreenController::Display(true, "Please Wait...");
        Dialog::OpenDialog(
            "Cloud save", "Use the cloud's progress?", "Yes", [this] { answer = "yes"; }, "No",
            [this] { answer = "no"; });
        Step();
        // The alert passes through the platform's UI thread, so the test waits for that thread
        // between two steps before it looks at the panel.
        platform::android::AndroidPlayer::WaitForUiThread();
        Step();
    }

    static DrawList Paint() {
        DrawList list;
        app::PaintUserInterface(list);
        return list;
    }

    // Index in the draw list of the label with this text, or -1.
    static int IndexOfLabel(const DrawList& list, const std::string& text) {
        for (std::size_t i = 0; i < list.commands.size(); ++i)
            if (const auto* label = std::get_if<TextLabel>(&list.commands[i]); label && label->text == text)
                return static_cast<int>(i);
        return -1;
    }

    // The label must be in the list: a missing one gives index -1, which is no valid position.
    static engine::Rect LabelBox(const DrawList& list, const std::string& text) {
        return std::get<TextLabel>(list.commands[static_cast<std::size_t>(IndexOfLabel(list, text))]).box;
    }

    void ClickAt(engine::Vector2 window) {
        // Boxes in the draw list are in window pixels while the input takes screen points, so the
        // position is converted first. Down and up at the same point before a single step make one
        // click.
        const engine::Vector2 screen = app::WindowToScreen(window);
        engine::Input::FeedPointer(engine::PointerPhase::Down, screen);
        engine::Input::FeedPointer(engine::PointerPhase::Up, screen);
        Step();
    }

    std::string answer;
};

TEST_F(AlertPanelPainterTest, TheAlertCoversTheWindowAboveTheLoadingScreen) {
    const DrawList list = Paint();
    const int loading = IndexOfLabel(list, "Please Wait...");
    const int title = IndexOfLabel(list, "Cloud save");
    ASSERT_GE(loading, 0);
    ASSERT_GT(title, loading);
    for (const char* text : {"Use the cloud's progress?", "Yes", "No"}) EXPECT_GT(IndexOfLabel(list, text), loading);

    // The backdrop dims the whole window; the box sits in its middle with the buttons at its foot.
    const auto quadAfterLoading = [&](auto fits) -> std::optional<engine::Rect> {
        // The search starts at the loading label, so quads drawn before it cannot be taken for the
        // alert's backdrop or box.
        for (std::size_t i = static_cast<std::size_t>(loading); i < list.commands.size(); ++i)
            if (const auto* quad = std::get_if<FilledQuad>(&list.commands[i]))
                if (const engine::Rect box = app::BoundingBox(quad->corners); fits(box)) return box;
        return std::nullopt;
    };
    EXPECT_TRUE(quadAfterLoading([](const engine::Rect& r) { return r.width == 1080 && r.height == 1920; }));
    const auto box = quadAfterLoading([](const engine::Rect& r) { return r.width == 900; });
    ASSERT_TRUE(box);
    // The window is 1080 by 1920, so its middle is at 540, 960.
    EXPECT_FLOAT_EQ(box->x + box->width / 2, 540);
    EXPECT_FLOAT_EQ(box->y + box->height / 2, 960);
    const engine::Rect yes = LabelBox(list, "Yes");
    const engine::Rect no = LabelBox(list, "No");
    // The positive button stands to the right of the negative one. Window y grows downwards, so a
    // larger y than the title's puts the buttons below it.
    EXPECT_GT(yes.x, no.x);
    EXPECT_GT(yes.y, LabelBox(list, "Cloud save").y);
    EXPECT_LE(yes.x + yes.width, box->x + box->width);
}

TEST_F(AlertPanelPainterTest, AClickOnAButtonInWindowPixelsAnswersTheAlert) {
    // The box is 900 wide and centred in 1080, so it starts at x = 90, and a click at x = 20 lies
    // outside it.
    const engine::Rect no = LabelBox(Paint(), "No");
    // A click beside the box only meets the backdrop.
    ClickAt({20, 20});
    EXPECT_EQ(platform::android::AlertPanels::Showing().size(), 1u);

    ClickAt({no.x + no.width / 2, no.y + no.height / 2});
    EXPECT_TRUE(platform::android::AlertPanels::Showing().empty());
    // The panel closes at once, but the callback arrives only after the UI thread has finished and
    // another step has run.
    platform::android::AndroidPlayer::WaitForUiThread();
    Step();
    EXPECT_EQ(answer, "no");
    Step();
    EXPECT_EQ(IndexOfLabel(Paint(), "Cloud save"), -1);
}

}  // namespace
