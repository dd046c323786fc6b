#pragma once
// The primary sign-in in the editor: the device's unique identifier as a custom id, so editor
// accounts stay apart from the devices'.

#include "framework/authentication/AuthComponent.h"

namespace Vorn::Authentication {

class AuthComponentEditor final : public AuthComponent {
    VORN_CLASS(AuthComponentEditor, AuthComponent)

public:
    bool ValidOnCurrentPlatform() const override;
    bool IsPrimaryAuth() const override { return true; }
    std::string PlatformUserId() const override;
    bool IsPlatformAuthenticated(const platform::backend::AccountInfo& userAccountInfo) const override;
    bool IsLoggedIntoPlatform() const override { return true; }

protected:
    AuthComponentMeta CreateMeta() const override { return {"Editor", ""}; }
    void OnLinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) override;
    void OnAuthenticate(bool allowCreateAccount, LoginCallback onComplete, ErrorCallback onFail) override;
};

}  // namespace Vorn::Authentication
