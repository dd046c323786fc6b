// The sign-in controller over the in-process backend: set-up, the error mapping, one process
// at a time, the account-not-found path, the cached id and the scene-change dropping.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/device/Device.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/authentication/AuthComponent.h"
#include "framework/authentication/AuthenticationController.h"
#include "framework/core/ProgramTypes.h"
#include "support/framework/authentication/AuthenticationTest.h"
#include "support/framework/authentication/AuthenticationTestTypes.h"

namespace {

using platform::backend::BackendError;
using platform::backend::BackendErrorCode;
using testing_support::Story;
using Vorn::Authentication::AuthComponent;
using Vorn::Authentication::AuthenticateErrorType;
using Vorn::Authentication::AuthenticationController;
using Op = testing_support::FakeBackendClient::Operation;

// A second primary method valid everywhere, to break the one-primary rule.
class AnotherPrimaryAuthComponent final : public AuthComponent {
    VORN_CLASS(AnotherPrimaryAuthComponent, AuthComponent)

public:
    bool ValidOnCurrentPlatform() const override { return true; }
    bool IsPrimaryAuth() const override { return true; }
    std::string PlatformUserId() const override { return "another"; }
    bool IsPlatformAuthenticated(const platform::backend::AccountInfo&) const override { return false; }
    bool IsLoggedIntoPlatform() const override { return true; }

protected:
    Vorn::Authentication::AuthComponentMeta CreateMeta() const override { return {"Another", ""}; }
    // Both stay empty because set-up throws over the second primary before any sign-in or link can
    // reach this component.
    void OnLinkAccount(bool, DoneCallback, ErrorCallback) override {}
    void OnAuthenticate(bool, LoginCallback, ErrorCallback) override {}
};

// The tests read the order of things from story, where controller events and the caller's own
// callbacks land in one list. Done("x") adds "x done" and Failed("x") adds "x fail" with the error
// type, so a comparison of the whole list also proves that nothing else was told.
class AuthenticationControllerTest : public testing_support::AuthenticationTest {
protected:
    AuthenticationControllerTest() {
        AddScene("Game");
        AddScene("Other");
        LoadNow("Game");
        RecordEvents();
    }

    AuthComponent* Primary() { return AuthenticationController::PrimaryAuthComponent(); }
    // The set-up again with the test's first-party component; returns it.
    static AuthComponent* WithFirstParty() {
        // The registry is switched first because Initialize builds the components from the types
        // registered at that moment.
        engine::UseTypeRegistry(testing_support::AuthenticationTestTypes());
        AuthenticationController::Initialize();
        return AuthenticationController::GetPlatformFirstPartyAuthComponent();
    }
    long TimesTold(const std::string& entry) const { return std::count(story.begin(), story.end(), entry); }

    // A new account for this device, signed in; the story starts empty after it.
    void SignInNewAccount() {
        AuthenticationController::CreateNewLocalAccount({}, {}, false);
        // Enough frames for two replies in a row, the login and then the account info that
        // completes the sign-in.
        StepFrames(3);
        // Stops before the story is cleared, so a failed set-up keeps its trace.
        ASSERT_TRUE(AuthenticationController::IsAuthenticated());
        story.clear();
    }
};

TEST_F(AuthenticationControllerTest, SetUpKeepsTheOneValidPrimaryPerPlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        std::string component;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::Android, "AuthComponentDeviceAndroid"},
                          Case{engine::RuntimePlatform::LinuxEditor, "AuthComponentEditor"}}) {
        engine::Platform::SetCurrent(c.platform);
        AuthenticationController::Initialize();
        // Still one on the second pass: Initialize replaces the earlier components instead of
        // adding to them.
        ASSERT_EQ(AuthenticationController::AuthComponents().size(), 1u);
        EXPECT_EQ(Primary()->GetType().Name(), c.component);
        // Ids are handed out from 0 with the primary first; the first-party component in a later
        // test gets 1.
        EXPECT_EQ(Primary()->Meta().Id, 0);
        EXPECT_TRUE(LogContains("Auth Controller Initialize. Auth Components created: " + c.component));
    }
}

TEST_F(AuthenticationControllerTest, SetUpThrowsUnlessExactlyOnePrimaryIsValid) {
    // No registered primary is valid on this platform, so the count in the message is 0.
    engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxPlayer);
    try {
        AuthenticationController::Initialize();
        FAIL() << "no primary was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Authentication only allows one primary authentication component. Found 0 valid primary auth "
                     "components");
    }
    // A failed set-up leaves no components behind, not even the ones that were valid.
    EXPECT_TRUE(AuthenticationController::AuthComponents().empty());

    // The program's own types plus the extra primary, closed with Finish before use. On Android
    // the device component and the extra one are both valid, which makes 2.
    auto registry = std::make_shared<engine::TypeRegistry>();
    Vorn::Core::RegisterProgramTypes(*registry, nullptr);
    registry->Class<AnotherPrimaryAuthComponent>("Tests.AnotherPrimaryAuthComponent");
    registry->Finish();
    engine::UseTypeRegistry(registry);
    engine::Platform::SetCurrent(engine::RuntimePlatform::Android);
    try {
        AuthenticationController::Initialize();
        // FAIL returns from the test and throws nothing, so the handler below sees only what
        // Initialize throws.
        FAIL() << "two primaries were accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Authentication only allows one primary authentication component. Found 2 valid primary auth "
                     "components");
    }
    EXPECT_TRUE(AuthenticationController::AuthComponents().empty());
}

struct CodeCase {
    int code;
    AuthenticateErrorType type;
};

// Built on plain TestWithParam, as the conversion is a static call that needs no runtime, scene or
// backend.
class ErrorMappingTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ErrorMappingTest, MapsTheBackendCode) {
    const BackendError error{GetParam().code, "", ""};
    EXPECT_EQ(AuthenticationController::ConvertBackendErrorToAuthenticateError(error).Error, GetParam().type);
}

// One test runs for each pair. Seven of the twelve codes end in Connectivity, while 1001 alone
// gives AccountDoesntExist, the type that reports "not found" instead of "unhandled".
INSTANTIATE_TEST_SUITE_P(Codes, ErrorMappingTest,
                         ::testing::Values(CodeCase{1001, AuthenticateErrorType::AccountDoesntExist},
                                           CodeCase{1012, AuthenticateErrorType::AccountResolveIssue},
                                           CodeCase{1118, AuthenticateErrorType::AccountResolveIssue},
                                           CodeCase{0, AuthenticateErrorType::UserCancelled},
                                           CodeCase{5, AuthenticateErrorType::Busy},
                                           CodeCase{2, AuthenticateErrorType::Connectivity},
                                           CodeCase{3, AuthenticateErrorType::Connectivity},
                                           CodeCase{4, AuthenticateErrorType::Connectivity},
                                           CodeCase{1000, AuthenticateErrorType::Connectivity},
                                           CodeCase{1003, AuthenticateErrorType::Connectivity},
                                           CodeCase{1007, AuthenticateErrorType::Connectivity},
                                           CodeCase{-1, AuthenticateErrorType::Connectivity}));

TEST_F(AuthenticationControllerTest, NewDeviceWithoutCreationFindsNoAccount) {
    AuthenticationController::AuthenticatePrimary(Done("sign-in"), Failed("sign-in"), false);
    // True as soon as the call returns, before any reply has been handled.
    EXPECT_TRUE(AuthenticationController::IsAuthenticating());
    StepFrames(3);
    // On a failed sign-in the caller hears first, then the process ends, and only then is the
    // missing account announced. A listener to "not found" can therefore start a new process
    // without being refused as busy.
    EXPECT_EQ(story,
              (Story{"started", "sign-in fail AccountDoesntExist", "ended", "not found AuthComponentDeviceAndroid"}));
    EXPECT_FALSE(AuthenticationController::PrimaryAccountExists());
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
    EXPECT_FALSE(AuthenticationController::IsAuthenticated());
    // The controller stops at the missing account. Creating one takes a separate call, which the
    // automatic flow makes.
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);
}

TEST_F(AuthenticationControllerTest, CreatingAnAccountReadsItsInfoAndCachesTheId) {
    AuthenticationController::CreateNewLocalAccount(Done("create"), {}, false);
    StepFrames(3);
    // The id and account info are told before "ended", and the caller's callback comes after it.
    // This differs from a failed sign-in, where the caller is told before the end.
    EXPECT_EQ(story, (Story{"started", "first id", "account updated", "ended", "create done", "primary complete",
                            "complete AuthComponentDeviceAndroid"}));
    EXPECT_TRUE(AuthenticationController::IsAuthenticated());
    EXPECT_TRUE(AuthenticationController::PrimaryAccountExists());
    EXPECT_TRUE(AuthenticationController::PrimaryAccountIsActive());
    EXPECT_EQ(AuthenticationController::PlayerId(), fake->SignedInPlayerId());
    EXPECT_EQ(AuthenticationController::CachedPlayerId(), fake->SignedInPlayerId());
    EXPECT_TRUE(Primary()->IsAuthenticated());
    EXPECT_TRUE(LogContains("Authentication complete. Player ID: " + fake->SignedInPlayerId()));
}

TEST_F(AuthenticationControllerTest, FirstIdEventOnlyWhileNoIdIsCached) {
    SignInNewAccount();
    // The id was cached by the creation, whose "first id" entry was cleared from the story. The
    // refresh and the sign-in each read the account info again, which gives two updates and no new
    // first id.
    AuthenticationController::RefreshPlayerAccountInfo({}, {});
    AuthenticationController::AuthenticatePrimary({}, {}, false);
    StepFrames(4);
    EXPECT_EQ(std::count(story.begin(), story.end(), "first id"), 0);
    EXPECT_EQ(std::count(story.begin(), story.end(), "account updated"), 2);
}

TEST_F(AuthenticationControllerTest, PlayerIdFallsBackToTheCachedId) {
    EXPECT_EQ(AuthenticationController::PlayerId(), "");
    engine::PlayerPrefs::SetString(AuthenticationController::CachedPlayerIdKey, "cached-player");
    EXPECT_EQ(AuthenticationController::PlayerId(), "cached-player");
    // An id can be present without a sign-in, so a non-empty PlayerId does not show that the
    // player is authenticated.
    EXPECT_FALSE(AuthenticationController::IsAuthenticated());

    const std::string account = MakeAccountForThisDevice();
    AuthenticationController::AuthenticatePrimary({}, {}, false);
    StepFrames(3);
    EXPECT_EQ(AuthenticationController::PlayerId(), account);
    EXPECT_EQ(AuthenticationController::CachedPlayerId(), account);
    // The real account replaced "cached-player", but the event depends on the cache being empty
    // and not on the id changing, so it stays silent.
    EXPECT_EQ(std::count(story.begin(), story.end(), "first id"), 0);
}

TEST_F(AuthenticationControllerTest, RecoverableSignInOnANewDeviceLinksThePrimaryToIt) {
    AuthComponent* firstParty = WithFirstParty();
    ASSERT_NE(firstParty, nullptr);
    ASSERT_EQ(AuthenticationController::AuthComponents().size(), 2u);
    EXPECT_EQ(firstParty->Meta().Id, 1);

    // Neither the device nor the first-party id has an account yet. With true as the second
    // argument one is made for the first-party id, and the device id is then linked to it so that
    // the primary can sign in as well.
    AuthenticationController::AuthenticateComponent(firstParty, true, Done("sign-in"), Failed("sign-in"), false);
    StepFrames(8);
    // The link that follows the sign-in must not tell the caller a second time.
    EXPECT_EQ(TimesTold("sign-in done"), 1);
    EXPECT_EQ(Calls(Op::LinkAndroidDeviceId), 1);
    EXPECT_TRUE(AuthenticationController::PrimaryAccountIsActive());
    ASSERT_TRUE(AuthenticationController::IsAuthenticated());
    EXPECT_TRUE(Primary()->IsAuthenticated());
    EXPECT_TRUE(firstParty->IsAuthenticated());
    EXPECT_EQ(AuthenticationController::PlayerId(), firstParty->LoginResult().playerId);
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
}

TEST_F(AuthenticationControllerTest, RecoverableWithoutAccountIsLinkedToTheSignedInOne) {
    AuthComponent* firstParty = WithFirstParty();
    SignInNewAccount();
    const std::string account = AuthenticationController::PlayerId();

    // With false, the first-party id without an account is not given a new one. It is linked to
    // the account already signed in, so the player id stays the same.
    AuthenticationController::AuthenticateComponent(firstParty, false, Done("sign-in"), Failed("sign-in"), false);
    // More frames than a plain sign-in needs, because a failed login, a link and the reading of
    // the account follow one another.
    StepFrames(8);
    EXPECT_EQ(TimesTold("sign-in done"), 1);
    // The completion event may be raised more than once on this path, so only a lower bound is
    // checked; the caller's callback is held to exactly one.
    EXPECT_GE(TimesTold("complete FirstPartyTestAuthComponent"), 1);
    EXPECT_EQ(Calls(Op::LinkCustomId), 1);
    EXPECT_TRUE(firstParty->IsAuthenticated());
    EXPECT_EQ(AuthenticationController::PlayerId(), account);
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
}

TEST_F(AuthenticationControllerTest, SignInDuringALinkIsRefusedAsBusy) {
    SignInNewAccount();
    fake->HoldReplies(true);
    AuthenticationController::LinkAccount(Primary(), true, Done("link"), Failed("link"), false);
    AuthenticationController::AuthenticatePrimary(Done("sign-in"), Failed("sign-in"), false);
    // The refusal comes back within the call itself and raises no second "started". The one login
    // counted below is the creation from the set-up.
    EXPECT_EQ(story, (Story{"started", "sign-in fail Busy"}));
    EXPECT_TRUE(AuthenticationController::IsAuthenticating());
    EXPECT_EQ(Calls(Op::LoginWithAndroidDeviceId), 1);

    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(3);
    // The refused sign-in left the link untouched, and it finishes normally. In a link the
    // component's completion comes before the caller's callback, and no "ended" is raised.
    EXPECT_EQ(story, (Story{"started", "sign-in fail Busy", "account updated", "complete AuthComponentDeviceAndroid",
                            "link done", "primary complete"}));
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
}

TEST_F(AuthenticationControllerTest, LinkDuringASignInIsRefusedAsBusy) {
    // The account has to exist, or the held sign-in would end as not found instead of succeeding
    // after the release.
    MakeAccountForThisDevice();
    fake->HoldReplies(true);
    AuthenticationController::AuthenticatePrimary(Done("sign-in"), Failed("sign-in"), false);
    AuthenticationController::LinkAccount(Primary(), true, Done("link"), Failed("link"), false);
    EXPECT_EQ(story, (Story{"started", "link fail Busy"}));
    EXPECT_TRUE(AuthenticationController::IsAuthenticating());
    // The refused link was not queued either: nothing was sent for it.
    EXPECT_EQ(Calls(Op::LinkAndroidDeviceId), 0);

    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(3);
    EXPECT_EQ(story.back(), "complete AuthComponentDeviceAndroid");
    EXPECT_NE(std::find(story.begin(), story.end(), "sign-in done"), story.end());
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
}

TEST_F(AuthenticationControllerTest, PrimaryLinkWithoutForceIsRefusedUnsent) {
    SignInNewAccount();
    // The component is named by its id here, and 0 is the primary. The refusal comes before the
    // process begins, so there is no "started" entry and the controller stays free.
    AuthenticationController::LinkAccount(0, false, Done("link"), Failed("link"), false);
    EXPECT_EQ(story, (Story{"link fail UserCancelled"}));
    EXPECT_EQ(Calls(Op::LinkAndroidDeviceId), 0);
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
}

TEST_F(AuthenticationControllerTest, LinkOfAnIdHeldElsewhereReportsMultipleAccounts) {
    SignInNewAccount();
    fake->FailNext(Op::LinkAndroidDeviceId, BackendErrorCode::DeviceIdLinkedElsewhere);
    AuthenticationController::LinkAccount(Primary(), true, Done("link"), Failed("link"), false);
    StepFrames(2);
    // The error is AccountResolveIssue, which also raises the "multiple" event. It names two
    // components, and both are the primary here because its own device id is the one in conflict.
    EXPECT_EQ(story, (Story{"started", "link fail AccountResolveIssue",
                            "multiple AuthComponentDeviceAndroid AuthComponentDeviceAndroid"}));
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
}

TEST_F(AuthenticationControllerTest, FailuresOtherThanNotFoundAreUnhandled) {
    fake->FailNext(Op::LoginWithAndroidDeviceId, BackendErrorCode::ConnectionError);
    AuthenticationController::AuthenticatePrimary(Done("sign-in"), Failed("sign-in"), false);
    StepFrames(2);
    EXPECT_EQ(story, (Story{"started", "sign-in fail Connectivity", "ended", "unhandled"}));

    story.clear();
    // The login succeeds and only the reading of the account info fails. That still fails the
    // whole creation, and the player does not count as authenticated.
    fake->FailNext(Op::GetCombinedInfo, BackendErrorCode::ConnectionError);
    AuthenticationController::CreateNewLocalAccount(
        Done("create"), [this] { story.push_back("create fail"); }, false);
    StepFrames(3);
    // The caller comes last here, after "ended" and "unhandled", whereas the failed sign-in above
    // told its caller before both.
    EXPECT_EQ(story, (Story{"started", "ended", "unhandled", "create fail"}));
    EXPECT_FALSE(AuthenticationController::IsAuthenticated());
    EXPECT_FALSE(AuthenticationController::IsAuthenticating());
}

TEST_F(AuthenticationControllerTest, SceneChangeDropsTheCallersCallbacksOnly) {
    fake->HoldReplies(true);
    // The last argument asks for the callbacks to be dropped on a scene change. Neither "create
    // done" nor "create fail" may appear below, while the controller's own events and the sign-in
    // itself go through.
    AuthenticationController::CreateNewLocalAccount(
        Done("create"), [this] { story.push_back("create fail"); }, true);
    LoadNow("Other");
    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(3);
    EXPECT_EQ(story, (Story{"started", "first id", "account updated", "ended", "primary complete",
                            "complete AuthComponentDeviceAndroid"}));
    EXPECT_TRUE(AuthenticationController::IsAuthenticated());

    // Kept across the change when not asked to drop.
    story.clear();
    fake->HoldReplies(true);
    AuthenticationController::AuthenticatePrimary(Done("sign-in"), Failed("sign-in"), false);
    LoadNow("Game");
    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(3);
    EXPECT_NE(std::find(story.begin(), story.end(), "sign-in done"), story.end());
}

TEST_F(AuthenticationControllerTest, NoLogLineHoldsTheDeviceId) {
    const std::string deviceId = engine::Device::UniqueIdentifier();
    // The loop takes each platform's component through a sign-in, a creation, a forced link, a
    // refused link and a failing login, so that the log holds lines from success and error paths
    // alike.
    for (engine::RuntimePlatform platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxEditor}) {
        engine::Platform::SetCurrent(platform);
        AuthenticationController::Initialize();
        AuthenticationController::AuthenticatePrimary({}, {}, false);
        StepFrames(2);
        AuthenticationController::CreateNewLocalAccount({}, {}, false);
        StepFrames(3);
        AuthenticationController::LinkAccount(Primary(), true, {}, {}, false);
        StepFrames(3);
        AuthenticationController::LinkAccount(Primary(), false, {}, {}, false);
        // Both login operations are set to fail, so the loop needs no branch for the one a
        // platform uses.
        fake->FailNext(Op::LoginWithAndroidDeviceId, BackendErrorCode::ConnectionError);
        fake->FailNext(Op::LoginWithCustomId, BackendErrorCode::ConnectionError);
        AuthenticationController::AuthenticatePrimary({}, {}, false);
        StepFrames(2);
    }
    // These two lines show that the paths really ran and logged; the search below would also pass
    // on an empty log.
    EXPECT_TRUE(LogContains("Editor Auth Component authentication success"));
    EXPECT_TRUE(LogContains("Successfully linked auth component AuthComponentDeviceAndroid"));
    for (const engine::LogLine& line : CapturedLog())
        EXPECT_EQ(line.message.find(deviceId), std::string::npos) << line.message;
}

}  // namespace
