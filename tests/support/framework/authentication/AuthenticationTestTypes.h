#pragma once
// A first-party sign-in for the tests (a recoverable account over the backend's custom ids),
// and the program's type list with it added.

#include <memory>
#include <string>

#include "engine/reflection/TypeRegistry.h"
#include "framework/authentication/AuthComponent.h"

namespace testing_support {

class FirstPartyTestAuthComponent final : public Vorn::Authentication::AuthComponent {
    VORN_CLASS(FirstPartyTestAuthComponent, Vorn::Authentication::AuthComponent)

public:
    static constexpr const char* CustomId = "first-party-player";

    bool ValidOnCurrentPlatform() const override { return true; }
    bool IsPrimaryAuth() const override { return false; }
    bool IsFirstPartyLogin() const override { return true; }
    std::string PlatformUserId() const override { return CustomId; }
    bool IsPlatformAuthenticated(const platform::backend::AccountInfo& info) const override;
    bool IsLoggedIntoPlatform() const override { return true; }

protected:
    Vorn::Authentication::AuthComponentMeta CreateMeta() const override { return {"First party", ""}; }
    void OnLinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) override;
    void OnAuthenticate(bool allowCreateAccount, LoginCallback onComplete, ErrorCallback onFail) override;
};

// Use before the first scene loads, so the controller's set-up finds the component.
std::shared_ptr<const engine::TypeRegistry> AuthenticationTestTypes();

}  // namespace testing_support
