#include "framework/helper/AndroidVersionHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/RuntimePlatform.h"

namespace Vorn::Helper {

int AndroidVersionHelper::GetSDKLevel() {
    const engine::RuntimePlatform platform = engine::Platform::Current();
    if (platform == engine::RuntimePlatform::Android) return engine::Device::ApiLevel();
    engine::Log::Error("AndroidVersionHelper: cannot read the Android API level on " +
                       std::string(engine::Platform::Name(platform)));
    return 0;
}

}  // namespace Vorn::Helper
