#pragma once
// Sign-in tests over the in-process backend: the run's backend client is a FakeBackendClient,
// the program reports Android, the authentication log lines are on, and the sign-in events
// are written into the story in the order they happen.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/authentication/AuthenticationController.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/platform/backend/FakeBackendClient.h"

namespace testing_support {

class AuthenticationTest : public FrameworkTest {
protected:
    AuthenticationTest();

    // A new fake as the current runtime's backend client (the old one goes with it).
    static FakeBackendClient& UseFakeBackend();
    static void EnableAuthenticationLogs();
    // Subscribes to the controller's nine events (call once the runtime is the one to watch).
    void RecordEvents();

    // Callbacks that write "<name> done" or "<name> fail <reason>" into the story.
    Vorn::Authentication::AuthenticationController::Callback Done(const std::string& name);
    Vorn::Authentication::AuthenticationController::FailCallback Failed(const std::string& name);

    // The account the fake's rules hold for this device, made beforehand.
    std::string MakeAccountForThisDevice();
    int Calls(FakeBackendClient::Operation operation) const { return fake->CallCount(operation); }

    FakeBackendClient* fake;
    std::vector<engine::EventHandle> subscriptions;
};

}  // namespace testing_support
