#include "framework/core/CoreTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/android/AndroidEvents.h"
#include "framework/build/EnvironmentDetection.h"
#include "framework/core/SceneLoader.h"
#include "framework/core/VornResourcesHelper.h"

namespace Vorn::Core {

// Static classes are abstract: the registry lists them for their static members only.
void RegisterCoreTypes(engine::TypeRegistry& registry) {
    registry.Class<SceneLoader>("Vorn.SceneLoader").Abstract();
    registry.Class<VornResourcesHelper>("Vorn.VornResourcesHelper").Abstract();
    registry.Class<Build::EnvironmentDetection>("Vorn.Build.EnvironmentDetection").Abstract();
    registry.Class<Android::AndroidEvents>("Vorn.Android.AndroidEvents").Abstract();
}

}  // namespace Vorn::Core
