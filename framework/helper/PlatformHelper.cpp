/*
 * Answers with the platform that the engine reports as current.
 */
#include "framework/helper/PlatformHelper.h"

namespace Vorn::Helper {

engine::RuntimePlatform PlatformHelper::BuildRuntimePlatform() { return engine::Platform::Current(); }

}  // namespace Vorn::Helper
