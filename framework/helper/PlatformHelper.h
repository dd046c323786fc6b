#pragma once
// The platform the game runs on, for picking per-platform settings.

#include "engine/platform/RuntimePlatform.h"

namespace Vorn::Helper {

class PlatformHelper {
public:
    static engine::RuntimePlatform BuildRuntimePlatform();
};

}  // namespace Vorn::Helper
