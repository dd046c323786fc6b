#include "framework/authentication/AuthComponentDeviceAndroid.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/RuntimePlatform.h"
#include "platform/backend/GameBackend.h"

namespace Vorn::Authentication {

bool AuthComponentDeviceAndroid::ValidOnCurrentPlatform() const {
    return engine::Platform::Current() == engine::RuntimePlatform::Android;
}

std::string AuthComponentDeviceAndroid::PlatformUserId() const { return engine::Device::UniqueIdentifier(); }

bool AuthComponentDeviceAndroid::IsPlatformAuthenticated(const platform::backend::AccountInfo& userAccountInfo) const {
    return userAccountInfo.androidDeviceId && !userAccountInfo.androidDeviceId->empty();
}

void AuthComponentDeviceAndroid::OnLinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) {
    platform::backend::GameBackend::Client().LinkAndroidDeviceId(PlatformUserId(), forceLink, std::move(onComplete),
                                                                 std::move(onFail));
}

void AuthComponentDeviceAndroid::OnAuthenticate(bool allowCreateAccount, LoginCallback onComplete,
                                                ErrorCallback onFail) {
    platform::backend::GameBackend::Client().LoginWithAndroidDeviceId(
        PlatformUserId(), engine::Device::Model(), allowCreateAccount, std::move(onComplete),
        [onFail = std::move(onFail)](const platform::backend::BackendError& error) {
            engine::Log::Warning("Login with Android device id failed: " + error.message);
            if (onFail) onFail(error);
        });
}

}  // namespace Vorn::Authentication
