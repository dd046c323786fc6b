// The tests' in-process backend: the server's rules, answers on later frames, and scripts.

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/platform/backend/FakeBackendClient.h"

namespace {

using platform::backend::BackendError;
using platform::backend::BackendErrorCode;
using platform::backend::LoginResult;
using testing_support::FakeBackendClient;
using Op = FakeBackendClient::Operation;

// Successes and failures go into one list, so its order is the order in which the answers arrived.
class FakeBackendClientTest : public testing_support::EngineTest {
protected:
    void Login(const std::string& id, bool create) {
        fake.LoginWithAndroidDeviceId(
            id, "Pixel", create, [this](const LoginResult& result) { told.push_back("login " + result.playerId); },
            Failure());
    }
    FakeBackendClient::ErrorCallback Failure() {
        return [this](const BackendError& error) { told.push_back("error " + std::to_string(error.code)); };
    }

    FakeBackendClient fake;
    std::vector<std::string> told;
};

TEST_F(FakeBackendClientTest, AnswersOnALaterFrameByTheServersRules) {
    Login("device-1", false);
    EXPECT_TRUE(told.empty());
    Step();
    EXPECT_EQ(told, (std::vector<std::string>{"error 1001"}));

    // With three reply frames the answer is still missing after two steps, so the list keeps its
    // one earlier entry until the third.
    fake.SetReplyFrames(3);
    Login("device-1", true);
    StepFrames(2);
    EXPECT_EQ(told.size(), 1u);
    Step();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "login " + fake.SignedInPlayerId());

    // Signs in on the model directly, past the client, so the client stays signed in as its own
    // player while \"taken\" belongs to another account.
    const std::string other =
        fake.Model().SignIn({services::backend::LinkKind::Device, "taken", "", true}).Value().playerId;
    ASSERT_NE(other, fake.SignedInPlayerId());
    fake.SetReplyFrames(1);
    fake.LinkAndroidDeviceId(
        "taken", false, [this] { told.push_back("linked"); }, Failure());
    // The same link with the flag set to true goes through, although the device id belongs to the
    // other account.
    fake.LinkAndroidDeviceId(
        "taken", true, [this] { told.push_back("linked"); }, Failure());
    Step();
    EXPECT_EQ(told.back(), "linked");
    EXPECT_EQ(told[told.size() - 2], "error 1012");
}

TEST_F(FakeBackendClientTest, ScriptedFailuresAnswerInsteadOfTheRules) {
    // Scripted failures queue up per operation and each is used by one call: the first login gets
    // error 2, the second 1001, and the third finds the queue empty and follows the rules.
    fake.FailNext(Op::LoginWithAndroidDeviceId, BackendErrorCode::ConnectionError);
    fake.FailNext(Op::LoginWithAndroidDeviceId, BackendErrorCode::AccountNotFound);
    Login("device-1", true);
    Login("device-1", true);
    Login("device-1", true);
    Step();
    EXPECT_EQ(told, (std::vector<std::string>{"error 2", "error 1001", "login " + fake.SignedInPlayerId()}));

    // Unlike FailNext, this stays in force for every later call of the operation until
    // ClearFailures.
    fake.FailAlways(Op::UpdateUserData, BackendErrorCode::StoreUnavailable);
    for (int i = 0; i < 2; ++i)
        fake.UpdateUserData(
            {{"k", "v"}}, [this] { told.push_back("saved"); }, Failure());
    // Cleared before any frame has passed, yet the two earlier calls still fail: a call's outcome
    // is settled when it is made, not when it is answered.
    fake.ClearFailures();
    fake.UpdateUserData(
        {{"k", "v"}}, [this] { told.push_back("saved"); }, Failure());
    Step();
    EXPECT_EQ(std::vector<std::string>(told.end() - 3, told.end()),
              (std::vector<std::string>{"error 1010", "error 1010", "saved"}));
    // Calls that met a scripted failure count as well.
    EXPECT_EQ(fake.CallCount(Op::LoginWithAndroidDeviceId), 3);
    EXPECT_EQ(fake.CallCount(Op::UpdateUserData), 3);
    EXPECT_EQ(fake.CallCount(Op::GetUserData), 0);
    const auto stored = fake.Model().GetUserData(fake.SignedInPlayerId(), fake.SignedInPlayerId()).Value();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].version, 1) << "the scripted failures wrote nothing";
}

TEST_F(FakeBackendClientTest, HeldAnswersWaitUntilReleased) {
    fake.HoldReplies(true);
    Login("device-1", true);
    // Asks for a player other than the one signing in, which the rules refuse with 1004.
    fake.GetUserData(
        "anyone", [this](const auto&) { told.push_back("data"); }, Failure());
    StepFrames(5);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(fake.HeldCount(), 2u);
    fake.HoldReplies(false);
    // Releasing only moves the held answers to the pending ones; they are told on the next step,
    // in the order of the calls.
    fake.ReleaseHeld();
    EXPECT_EQ(fake.PendingCount(), 2u);
    Step();
    EXPECT_EQ(told, (std::vector<std::string>{"login " + fake.SignedInPlayerId(), "error 1004"}));
    EXPECT_EQ(fake.PendingCount(), 0u);
}

TEST_F(FakeBackendClientTest, CallsBeforeSignInAreRefused) {
    fake.GetCombinedInfo(
        {.accountInfo = true}, [this](const auto&) { told.push_back("info"); }, Failure());
    Step();
    // The expected text is built from the enum, so the test does not depend on the code's number.
    EXPECT_EQ(told,
              (std::vector<std::string>{"error " + std::to_string(static_cast<int>(BackendErrorCode::NotSignedIn))}));
}

}  // namespace
