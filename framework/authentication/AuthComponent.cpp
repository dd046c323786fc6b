#include "framework/authentication/AuthComponent.h"

namespace Vorn::Authentication {

// Made on first use: a virtual call is not possible while the base is being constructed.
AuthComponentMeta& AuthComponent::Meta() {
    if (!meta) meta = CreateMeta();
    return *meta;
}

void AuthComponent::Authenticate(bool allowCreateAccount, LoginCallback onComplete, ErrorCallback onFail) {
    OnAuthenticate(
        allowCreateAccount,
        [this, onComplete = std::move(onComplete)](const platform::backend::LoginResult& result) {
            loginResult = result;
            isAuthenticated = true;
            if (onComplete) onComplete(result);
        },
        [this, onFail = std::move(onFail)](const platform::backend::BackendError& error) {
            isAuthenticated = false;
            if (onFail) onFail(error);
        });
}

void AuthComponent::LinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) {
    OnLinkAccount(
        forceLink,
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        },
        [onFail = std::move(onFail)](const platform::backend::BackendError& error) {
            if (onFail) onFail(error);
        });
}

void AuthComponent::RefreshState(const platform::backend::AccountInfo& userAccountInfo) {
    isAuthenticated = IsPlatformAuthenticated(userAccountInfo);
}

}  // namespace Vorn::Authentication
