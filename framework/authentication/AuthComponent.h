#pragma once
// Base of the sign-in methods (a device identifier, a custom identifier, a first-party
// account). The controller creates one of each concrete subclass at load and keeps those valid
// where the program runs.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "framework/authentication/AuthComponentMeta.h"
#include "platform/backend/AccountInfo.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/LoginResult.h"

namespace Vorn::Authentication {

class AuthComponent : public engine::Reflected {
    VORN_CLASS(AuthComponent, engine::Reflected)

public:
    using LoginCallback = std::function<void(const platform::backend::LoginResult&)>;
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const platform::backend::BackendError&)>;

    bool IsAuthenticated() const { return isAuthenticated; }
    void SetIsAuthenticated(bool authenticated) { isAuthenticated = authenticated; }
    const platform::backend::LoginResult& LoginResult() const { return loginResult; }
    AuthComponentMeta& Meta();

    virtual bool ValidOnCurrentPlatform() const = 0;
    virtual bool IsPrimaryAuth() const = 0;
    virtual bool IsFirstPartyLogin() const { return false; }
    virtual bool CanCurrentlyCallAuth() const { return true; }
    virtual void Initialize() {}
    // The identifier this method signs in with; for the device methods the account's
    // credential, never logged.
    virtual std::string PlatformUserId() const = 0;
    virtual bool IsPlatformAuthenticated(const platform::backend::AccountInfo& userAccountInfo) const = 0;
    virtual bool IsLoggedIntoPlatform() const = 0;
    virtual bool HasTriedLoginToPlatform() const { return false; }

    // Keeps the login result and the sign-in state, then tells the caller.
    void Authenticate(bool allowCreateAccount, LoginCallback onComplete, ErrorCallback onFail);
    void LinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail);
    void RefreshState(const platform::backend::AccountInfo& userAccountInfo);

protected:
    AuthComponent() = default;

    virtual AuthComponentMeta CreateMeta() const = 0;
    virtual void OnLinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) = 0;
    virtual void OnAuthenticate(bool allowCreateAccount, LoginCallback onComplete, ErrorCallback onFail) = 0;

private:
    bool isAuthenticated = false;
    platform::backend::LoginResult loginResult;
    std::optional<AuthComponentMeta> meta;
};

// Bound in the scene to a component's events.
using AuthComponentEvent = engine::Event<AuthComponent*>;

}  // namespace Vorn::Authentication
