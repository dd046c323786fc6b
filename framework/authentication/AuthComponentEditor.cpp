#include "framework/authentication/AuthComponentEditor.h"

#include "engine/device/Device.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/debugging/AuthenticationLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "platform/backend/GameBackend.h"

namespace Vorn::Authentication {

namespace {

using Debugging::AuthenticationLogs;
using Debugging::DebugLogger;

const engine::TypeInfo* Origin() { return &engine::TypeOf<AuthComponentEditor>(); }

}  // namespace

bool AuthComponentEditor::ValidOnCurrentPlatform() const { return engine::Platform::IsEditor(); }

std::string AuthComponentEditor::PlatformUserId() const { return engine::Device::UniqueIdentifier(); }

bool AuthComponentEditor::IsPlatformAuthenticated(const platform::backend::AccountInfo& userAccountInfo) const {
    return userAccountInfo.customId && !userAccountInfo.customId->empty();
}

void AuthComponentEditor::OnLinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) {
    DebugLogger::Log<AuthenticationLogs>("Editor Auth Component link start", Origin());
    platform::backend::GameBackend::Client().LinkCustomId(
        PlatformUserId(), forceLink,
        [onComplete = std::move(onComplete)] {
            DebugLogger::Log<AuthenticationLogs>("Editor Auth Component link success", Origin());
            if (onComplete) onComplete();
        },
        [onFail = std::move(onFail)](const platform::backend::BackendError& error) {
            DebugLogger::LogWarning<AuthenticationLogs>("Editor Auth Component link fail", Origin());
            if (onFail) onFail(error);
        });
}

void AuthComponentEditor::OnAuthenticate(bool allowCreateAccount, LoginCallback onComplete, ErrorCallback onFail) {
    DebugLogger::Log<AuthenticationLogs>("Editor Auth Component authentication start", Origin());
    platform::backend::GameBackend::Client().LoginWithCustomId(
        PlatformUserId(), allowCreateAccount,
        [onComplete = std::move(onComplete)](const platform::backend::LoginResult& result) {
            DebugLogger::Log<AuthenticationLogs>("Editor Auth Component authentication success", Origin());
            if (onComplete) onComplete(result);
        },
        [onFail = std::move(onFail)](const platform::backend::BackendError& error) {
            DebugLogger::LogWarning<AuthenticationLogs>("Editor Auth Component authentication fail: " + error.name,
                                                        Origin());
            if (onFail) onFail(error);
        });
}

}  // namespace Vorn::Authentication
