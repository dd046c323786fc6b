#include "framework/build/EnvironmentDetection.h"

#include "engine/platform/RuntimePlatform.h"

namespace Vorn::Build {

// The player has no separate build target: both follow the engine's development-build flag.
bool EnvironmentDetection::IsDevelopment() { return engine::Platform::IsDevelopmentBuild(); }

bool EnvironmentDetection::BuildTargetIsDevelopment() { return engine::Platform::IsDevelopmentBuild(); }

}  // namespace Vorn::Build
