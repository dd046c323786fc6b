/*
 * Puts an in-process backend behind the sign-in controller and writes what happens into the story.
 * GameBackend owns the backend client, while `fake` is a plain pointer to it that the call counts
 * and the account helper use. RecordEvents() covers what the controller announces, and Done() and
 * Failed() cover the callbacks of single calls, so both land in one list in order.
 */
#include "support/framework/authentication/AuthenticationTest.h"

#include <memory>

#include "engine/device/Device.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/authentication/AuthComponent.h"
#include "framework/authentication/AuthenticateErrorType.h"
#include "framework/debugging/DebugLogger.h"
#include "platform/backend/GameBackend.h"

namespace testing_support {

namespace {

using Vorn::Authentication::AuthComponent;
using Vorn::Authentication::AuthenticateError;
using Vorn::Authentication::AuthenticationController;
using Vorn::Authentication::AuthMultipleAccountsInfo;

}  // namespace

AuthenticationTest::AuthenticationTest() : fake(&UseFakeBackend()) {
    engine::Platform::SetCurrent(engine::RuntimePlatform::Android);
    EnableAuthenticationLogs();
}

FakeBackendClient& AuthenticationTest::UseFakeBackend() {
    auto client = std::make_unique<FakeBackendClient>();
    // Taken before the move, which leaves `client` null. The reference is good only while
    // GameBackend holds this client. The function is static and does not update `fake`, so a test
    // that calls it again must assign the result to `fake` itself.
    FakeBackendClient& raw = *client;
    platform::backend::GameBackend::SetClient(std::move(client));
    return raw;
}

void AuthenticationTest::EnableAuthenticationLogs() {
    // Appends instead of assigning, so categories switched on earlier stay on.
    Vorn::Debugging::DebugLogger::LoggerSettings().CategorySettings.emplace_back("AuthenticationLogs", true);
}

void AuthenticationTest::RecordEvents() {
    // The returned handlers hold their own copy of the name, because they run long after this
    // function has returned.
    auto note = [this](std::string name) { return [this, name] { story.push_back(name); }; };
    auto noteComponent = [this](std::string name) {
        return [this, name](AuthComponent* component) { story.push_back(name + " " + component->GetType().Name()); };
    };
    // A second call on the same runtime would add a second set of handlers and write each event
    // twice.
    subscriptions.push_back(AuthenticationController::StartedAuthenticateProcessAction().Subscribe(note("started")));
    subscriptions.push_back(AuthenticationController::EndedAuthenticateProcessAction().Subscribe(note("ended")));
    subscriptions.push_back(AuthenticationController::AuthenticateUnhandledErrorAction().Subscribe(note("unhandled")));
    subscriptions.push_back(AuthenticationController::AccountStateUpdatedAction().Subscribe(note("account updated")));
    subscriptions.push_back(AuthenticationController::AccountNotFoundAction().Subscribe(noteComponent("not found")));
    subscriptions.push_back(
        AuthenticationController::PrimaryAuthenticationCompleteAction().Subscribe(note("primary complete")));
    subscriptions.push_back(
        AuthenticationController::AuthenticationCompleteAction().Subscribe(noteComponent("complete")));
    // The primary component's type name comes first, then the recoverable one's.
    subscriptions.push_back(AuthenticationController::MultipleAccountsDetectedAction().Subscribe(
        [this](const AuthMultipleAccountsInfo& info) {
            story.push_back("multiple " + info.PrimaryAuthComponent->GetType().Name() + " " +
                            info.RecoverableAuthComponent->GetType().Name());
        }));
    subscriptions.push_back(
        AuthenticationController::AssignedIdForFirstTimeOnDeviceAction().Subscribe(note("first id")));
}

AuthenticationController::Callback AuthenticationTest::Done(const std::string& name) {
    return [this, name] { story.push_back(name + " done"); };
}

AuthenticationController::FailCallback AuthenticationTest::Failed(const std::string& name) {
    // Only the name of the error's type is written, so a test compares the reason and not the
    // message text.
    return [this, name](const AuthenticateError& error) {
        story.push_back(name + " fail " + std::string(Vorn::Authentication::AuthenticateErrorTypeName(error.Error)));
    };
}

// Goes to the fake's model directly instead of through the client's login calls. The account is
// tied to this device's own identifier, so a later device sign-in meets an existing account.
std::string AuthenticationTest::MakeAccountForThisDevice() {
    return fake->Model()
        .SignIn({services::backend::LinkKind::Device, engine::Device::UniqueIdentifier(), "", true})
        .Value()
        .playerId;
}

}  // namespace testing_support
