#include "framework/general/AppFocusMethodBroadcaster.h"

#include <gtest/gtest.h>

#include <string>

#include "support/framework/core/FrameworkTest.h"

namespace {

using testing_support::Story;
using Vorn::General::AppFocusMethodBroadcaster;

class AppFocusMethodBroadcasterTest : public testing_support::FrameworkTest {
protected:
    AppFocusMethodBroadcasterTest() {
        AddScene("Game");
        LoadNow("Game");
        AppFocusMethodBroadcaster::OnUserRequestedAppFocusAction().Add(
            [this](bool focus) { story.push_back(std::string("user:") + (focus ? "gain" : "loss")); });
        AppFocusMethodBroadcaster::OnAppFocusAction().Add(
            [this](bool focus, AppFocusMethodBroadcaster::MethodInfo info) {
                story.push_back(std::string(focus ? "gain:" : "loss:") + (info ? info->TriggerMethod() : "none"));
            });
    }
};

struct TriggerCase {
    double secondsBeforeLeaving;
    Story expected;
};

TEST_F(AppFocusMethodBroadcasterTest, TriggerCountsForALossInASecondAndTheReturnAfterIt) {
    const TriggerCase cases[] = {
        {0.5, {"loss:watch_ad", "gain:watch_ad"}},
        {2.0, {"user:loss", "loss:none", "user:gain", "gain:none"}},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.secondsBeforeLeaving);
        story.clear();
        AppFocusMethodBroadcaster::SetAppFocusTriggerInfo("watch_ad");
        AdvanceSeconds(c.secondsBeforeLeaving);
        GoToBackground();
        AdvanceSeconds(5.0);  // a long absence does not drop the trigger on return
        ComeBack();
        EXPECT_EQ(story, c.expected);
        // The next player-made change carries no trigger either way.
        story.clear();
        AdvanceSeconds(2.0);
        GoToBackground();
        EXPECT_EQ(story, (Story{"user:loss", "loss:none"}));
        ComeBack();
    }
}

TEST_F(AppFocusMethodBroadcasterTest, ALaterTriggerReplacesTheEarlierOne) {
    AppFocusMethodBroadcaster::SetAppFocusTriggerInfo("watch_ad");
    AdvanceSeconds(0.5);
    AppFocusMethodBroadcaster::SetAppFocusTriggerInfo("native_dialog_Oops!");
    AdvanceSeconds(0.7);
    GoToBackground();
    EXPECT_EQ(story, (Story{"loss:native_dialog_Oops!"}));
}

}  // namespace
