// The run's backend client: unreachable until one is set, then the one set.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/GameBackend.h"
#include "support/EngineTest.h"
#include "support/platform/backend/FakeBackendClient.h"

namespace {

using platform::backend::BackendError;
using platform::backend::GameBackend;

class GameBackendTest : public testing_support::EngineTest {
protected:
    GameBackendTest() { AddScene("Game"); }

    // Records the error's name, which tells an unreachable backend from one that answered with a
    // refusal.
    platform::backend::BackendClient::ErrorCallback Note() {
        return [this](const BackendError& error) { told.push_back(error.name); };
    }

    std::vector<std::string> told;
};

TEST_F(GameBackendTest, WithoutAClientEveryCallFailsUnreachableOnTheNextFrame) {
    // The success callbacks are empty, since each of these calls is expected to end in its error
    // callback.
    GameBackend::Client().LoginWithAndroidDeviceId("device", "Desktop", true, {}, Note());
    GameBackend::Client().GetCombinedInfo({true, true}, {}, Note());
    GameBackend::Client().UpdateUserData({{"k", "v"}}, {}, Note());
    EXPECT_TRUE(told.empty());
    Step();
    EXPECT_EQ(told, (std::vector<std::string>{"ConnectionError", "ConnectionError", "ConnectionError"}));
}

TEST_F(GameBackendTest, TheClientSetAnswersTheCalls) {
    auto fake = std::make_unique<testing_support::FakeBackendClient>();
    // Taken before the move, because GameBackend owns the client afterwards and the unique_ptr
    // here is empty. The reference stays usable as long as GameBackend keeps that client.
    testing_support::FakeBackendClient& raw = *fake;
    GameBackend::SetClient(std::move(fake));
    // With creation off, the fake's rules answer AccountNotFound. The default client would have
    // said ConnectionError, so the name proves which client was asked.
    GameBackend::Client().LoginWithAndroidDeviceId("device", "Desktop", false, {}, Note());
    Step();
    EXPECT_EQ(told, (std::vector<std::string>{"AccountNotFound"}));
    EXPECT_EQ(raw.CallCount(testing_support::FakeBackendClient::Operation::LoginWithAndroidDeviceId), 1);
}

}  // namespace
