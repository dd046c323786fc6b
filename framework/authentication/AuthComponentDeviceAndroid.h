#pragma once
// The primary sign-in on Android: the device's unique identifier as the backend's Android
// device id.

#include "framework/authentication/AuthComponent.h"

namespace Vorn::Authentication {

class AuthComponentDeviceAndroid final : public AuthComponent {
    VORN_CLASS(AuthComponentDeviceAndroid, AuthComponent)

public:
    bool ValidOnCurrentPlatform() const override;
    bool IsPrimaryAuth() const override { return true; }
    std::string PlatformUserId() const override;
    bool IsPlatformAuthenticated(const platform::backend::AccountInfo& userAccountInfo) const override;
    bool IsLoggedIntoPlatform() const override { return true; }

protected:
    AuthComponentMeta CreateMeta() const override { return {"Android", ""}; }
    void OnLinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) override;
    void OnAuthenticate(bool allowCreateAccount, LoginCallback onComplete, ErrorCallback onFail) override;
};

}  // namespace Vorn::Authentication
