/*
 * Checks when leaving the app asks for a cloud upload. The trigger listens to two static actions,
 * full saves and focus changes made by the player, and calls the given callback when a save and a
 * departure belong together. Each case plays a list of events in order and compares the number of
 * calls.
 */
#include "framework/cloudsave/UploadTriggerOnAppFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/save/SaveManager.h"
#include "support/EngineTest.h"

namespace {

using Vorn::CloudSave::UploadTriggerOnAppFocus;

// One event the trigger hears, or game time passing.
enum class Heard { FullSave, PlayerLeaves, PlayerReturns, Wait100ms };

struct Timing {
    const char* name;
    std::vector<Heard> steps;
    // Total calls after all steps, so a missing and a doubled request both fail.
    int requests;
};

class UploadTriggerOnAppFocusTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Timing> {
protected:
    void Play(Heard heard) {
        switch (heard) {
            case Heard::FullSave:
                Vorn::Save::SaveManager::SavedAllAction().Invoke();
                break;
            case Heard::PlayerLeaves:
                Vorn::General::AppFocusMethodBroadcaster::OnUserRequestedAppFocusAction().Invoke(false);
                break;
            case Heard::PlayerReturns:
                Vorn::General::AppFocusMethodBroadcaster::OnUserRequestedAppFocusAction().Invoke(true);
                break;
            case Heard::Wait100ms:
                // Ten frames of 0.01 seconds make 0.1 seconds of game time, passed in small steps
                // as in a running game.
                StepFrames(10, 0.01f);
                break;
        }
    }
};

TEST_P(UploadTriggerOnAppFocusTest, Requests) {
    UploadTriggerOnAppFocus trigger;
    int requests = 0;
    trigger.Initialize([&] { ++requests; });
    // Moves game time on before the first event by more than the longest gap used in the cases,
    // 0.3 seconds.
    Step(0.5f);
    for (Heard heard : GetParam().steps) Play(heard);
    EXPECT_EQ(requests, GetParam().requests);
}

using S = Heard;
// A save 200 ms before leaving still counts and one 300 ms before does not. While the player is
// away each full save makes a request, so a stale save followed by a fresh one gives 1 and two
// saves while away give 2. Coming back ends this.
INSTANTIATE_TEST_SUITE_P(
    Timing, UploadTriggerOnAppFocusTest,
    ::testing::Values(
        Timing{"SaveThenLeave", {S::FullSave, S::PlayerLeaves}, 1},
        Timing{"LeaveThenSave", {S::PlayerLeaves, S::FullSave}, 1},
        Timing{"SaveTwoHundredMsBeforeLeaving", {S::FullSave, S::Wait100ms, S::Wait100ms, S::PlayerLeaves}, 1},
        Timing{"SaveThreeHundredMsBeforeLeaving",
               {S::FullSave, S::Wait100ms, S::Wait100ms, S::Wait100ms, S::PlayerLeaves},
               0},
        Timing{"StaleSaveThenAnotherWhileAway",
               {S::FullSave, S::Wait100ms, S::Wait100ms, S::Wait100ms, S::PlayerLeaves, S::FullSave},
               1},
        Timing{"EverySaveWhileAway", {S::PlayerLeaves, S::FullSave, S::Wait100ms, S::FullSave}, 2},
        Timing{"LeavingWithoutAnySave", {S::PlayerLeaves}, 0},
        Timing{"SaveAfterReturning", {S::PlayerLeaves, S::PlayerReturns, S::FullSave}, 0},
        Timing{"SaveWhilePlaying", {S::FullSave}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
