// The automatic sign-in at start over the in-process backend: the terms gate, the short delay,
// a new and a known device, an unreachable backend, and a reply that arrives during a scene load.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/authentication/AuthFlowController.h"
#include "framework/authentication/AuthenticationController.h"
#include "framework/general/SetTimer.h"
#include "framework/privacy/GDPRManager.h"
#include "framework/ui/LoadingScreenController.h"
#include "support/framework/authentication/AuthenticationTest.h"
#include "support/framework/authentication/AuthenticationTestTypes.h"

namespace {

using platform::backend::BackendErrorCode;
using Vorn::Authentication::AuthenticationController;
using Vorn::Authentication::AuthFlowController;
using Op = testing_support::FakeBackendClient::Operation;

// Most tests measure progress by counting LoginWithAndroidDeviceId calls. Signing in and creating
// an account both use that operation, so a new device costs two calls and a known device one.
class AuthFlowControllerTest : public testing_support::AuthenticationTest {
protected:
    AuthFlowControllerTest() { AddScenes(); }

    void AddScenes() {
        AddScene("Game");
        AddScene("Other");
    }
    static void AcceptTerms() { Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true); }
    static bool LoadingScreenShown() {
        return Vorn::UI::LoadingScreenController::LoadingScreen()->screenObject->ActiveSelf();
    }

    // The terms were accepted in an earlier run; this run starts over the same data.
    void StartWithTermsAccepted() {
        LoadNow("Game");
        // Held replies keep the first run from completing the sign-in that accepting the terms
        // starts, so no account comes out of it.
        fake->HoldReplies(true);
        AcceptTerms();
        GoToBackground();
        // The new runtime needs its own platform, backend, log switch and scenes, so the steps
        // below repeat the set-up. The fake is replaced too, which starts the call counts at zero
        // again; anything a test prepares on the backend must therefore come after this method.
        laterRun = FreshRuntime();
        engine::Platform::SetCurrent(engine::RuntimePlatform::Android);
        fake = &UseFakeBackend();
        EnableAuthenticationLogs();
        AddScenes();
    }

    std::unique_ptr<engine::Runtime> laterRun;
};

TEST_F(AuthFlowControllerTest, WaitsForTheTermsThenCreatesTheAccountOfANewDevice) {
    LoadNow("Game");
    // Time alone must not start a sign-in. Until the terms are accepted there is just the waiting
    // retry timer.
    AdvanceSeconds(2);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 0);
    ASSERT_NE(AuthFlowController::RetryAuthProcessTimer(), nullptr);
    EXPECT_EQ(AuthFlowController::RetryAuthProcessTimer()->GetGameObject()->Name(),
              "Timer_AuthFlowController_Retry_Auth");

    AcceptTerms();
    EXPECT_TRUE(AuthFlowController::IsRunningAuthFlow());
    // The first call goes out within AcceptTerms itself, without a frame in between.
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);
    // A further terms update while the flow runs starts nothing.
    Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(false);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);

    StepFrames(6);
    // The first call found no account, so the flow made a second one to create it.
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 2);
    EXPECT_FALSE(AuthFlowController::IsRunningAuthFlow());
    EXPECT_TRUE(AuthenticationController::IsAuthenticated());
    EXPECT_TRUE(AuthenticationController::LoadingUiEnabled());
    EXPECT_EQ(AuthenticationController::PlayerId(), fake->SignedInPlayerId());
    EXPECT_TRUE(
        LogContains("Trying to authenticate with first party recovery account but no first party recovery "
                    "auth component found. Will now try and create new account"));
    EXPECT_TRUE(LogContains("Received success callback from creating new local account"));

    // After the flow, a sign-in shows the loading screen while it runs.
    fake->HoldReplies(true);
    // Replies are held so that the sign-in stays open long enough to see the loading screen, which
    // then has to disappear once the reply is handled.
    AuthenticationController::AuthenticatePrimary({}, {}, false);
    EXPECT_TRUE(LoadingScreenShown());
    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(3);
    EXPECT_FALSE(LoadingScreenShown());
}

TEST_F(AuthFlowControllerTest, AcceptedTermsStartTheFlowAfterAShortDelay) {
    StartWithTermsAccepted();
    // Without held replies this new device would go on to create an account, and a second call
    // would blur the count below.
    fake->HoldReplies(true);
    LoadNow("Game");
    // The delay is bracketed: no call after 0.15 seconds, one after 0.25.
    AdvanceSeconds(0.15);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 0);
    AdvanceSeconds(0.1);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);
    EXPECT_TRUE(LogContains("Begin Auth Flow"));
}

TEST_F(AuthFlowControllerTest, KnownDeviceSignsInWithoutCreating) {
    StartWithTermsAccepted();
    // Made after the restart, because the account has to exist on the backend this run uses.
    const std::string account = MakeAccountForThisDevice();
    LoadNow("Game");
    AdvanceSeconds(1);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);
    EXPECT_FALSE(AuthFlowController::IsRunningAuthFlow());
    EXPECT_EQ(AuthenticationController::PlayerId(), account);
    EXPECT_TRUE(LogContains("Exiting link. No first party account found"));
}

TEST_F(AuthFlowControllerTest, UnreachableBackendIsRetriedEveryFiveSecondsUnseen) {
    fake->FailAlways(Op::LoginWithAndroidDeviceId, BackendErrorCode::ConnectionError);
    LoadNow("Game");
    AcceptTerms();
    StepFrames(3);
    // A connection error does not lead to creation; a second call here would mean that an
    // unreachable backend was taken for a missing account.
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);
    // Retries are 5 seconds apart: 4.8 seconds is too early, 5.1 brings the second call and
    // another 5 the third.
    AdvanceSeconds(4.8);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);
    AdvanceSeconds(0.3);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 2);
    AdvanceSeconds(5);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 3);
    EXPECT_TRUE(AuthFlowController::IsRunningAuthFlow());
    // The loading screen stays off for as long as the flow is running, so the retries do not cover
    // the game.
    EXPECT_FALSE(AuthenticationController::LoadingUiEnabled());
    EXPECT_FALSE(LoadingScreenShown());
    EXPECT_TRUE(LogContains("Auth Flow will now wait 5 seconds and then will try to authenticate primary again"));

    fake->ClearFailures();
    // Long enough for the next retry, due within 5 seconds, and for the creation that follows it
    // on this new device.
    AdvanceSeconds(5.5);
    EXPECT_FALSE(AuthFlowController::IsRunningAuthFlow());
    EXPECT_TRUE(AuthenticationController::IsAuthenticated());
}

TEST_F(AuthFlowControllerTest, FailedCreationIsRetriedEveryFiveSeconds) {
    // The same error answers both the sign-in and the creation, so the count is 2 before the first
    // wait. One more call follows after 5 seconds.
    fake->FailAlways(Op::LoginWithAndroidDeviceId, BackendErrorCode::AccountNotFound);
    LoadNow("Game");
    AcceptTerms();
    StepFrames(4);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 2);
    AdvanceSeconds(5.2);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 3);
    EXPECT_TRUE(AuthFlowController::IsRunningAuthFlow());
    EXPECT_TRUE(LogContains("Received FAILED callback from creating new local account. Will try again in 5 seconds"));
}

TEST_F(AuthFlowControllerTest, ReplyDuringASceneLoadStillCompletesTheFlow) {
    LoadNow("Game");
    fake->HoldReplies(true);
    AcceptTerms();
    // The scene changes while the reply is outstanding. The flow's own callbacks have to survive
    // this, or it would stay running for good.
    LoadNow("Other");
    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(6);
    EXPECT_FALSE(AuthFlowController::IsRunningAuthFlow());
    EXPECT_TRUE(AuthenticationController::IsAuthenticated());
}

TEST_F(AuthFlowControllerTest, BusyRecoveryRetriesTheFlowInsteadOfCreating) {
    // The registry has to hold the first-party type before the scene loads, since the controller
    // takes its components from it.
    engine::UseTypeRegistry(testing_support::AuthenticationTestTypes());
    LoadNow("Game");
    ASSERT_NE(AuthenticationController::GetPlatformFirstPartyAuthComponent(), nullptr);
    MakeAccountForThisDevice();

    fake->HoldReplies(true);
    AuthenticationController::AuthenticatePrimary({}, {}, false);
    // The terms are not accepted in this test, so the flow is entered here directly, while the
    // sign-in above still occupies the controller.
    AuthFlowController::TryAutoAuthenticateFirstPartyRecoveryAccount();
    EXPECT_TRUE(LogContains("First party recovery account authenticate fail. Error: Busy"));
    EXPECT_FALSE(LogContains("User cancelled first party login"));
    // The refusal happens before anything is sent. Busy is also kept apart from a cancelled login,
    // which has a log line of its own.
    EXPECT_EQ(Calls(Op::LoginWithCustomId), 0);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);

    fake->HoldReplies(false);
    fake->ReleaseHeld();
    // Once the held sign-in completes, the retry finds the primary already authenticated, so it
    // sends no second login and goes on to link the first-party id.
    AdvanceSeconds(5.5);
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);
    EXPECT_FALSE(AuthFlowController::IsRunningAuthFlow());
    EXPECT_TRUE(LogContains("Primary is already authenticated. Calling complete"));
    EXPECT_EQ(Calls(Op::LinkCustomId), 1);
}

}  // namespace
