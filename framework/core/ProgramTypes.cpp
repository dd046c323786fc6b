/*
 * Fills one type registry from three layers and hands it out read-only. BuildProgramTypes creates
 * the registry and calls RegisterProgramTypes, which runs the engine's registration, then
 * RegisterFrameworkTypes, then the game's function. The registry is passed by reference through
 * all of them, so the order of the calls is the order of the types.
 */
#include "framework/core/ProgramTypes.h"

#include "engine/reflection/EngineTypes.h"
#include "framework/adverts/AdvertTypes.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "framework/authentication/AuthenticationTypes.h"
#include "framework/cloudsave/CloudSaveTypes.h"
#include "framework/core/CoreTypes.h"
#include "framework/debugging/DebuggingTypes.h"
#include "framework/dialog/DialogTypes.h"
#include "framework/general/GeneralTypes.h"
#include "framework/helper/HelperTypes.h"
#include "framework/playerstats/PlayerStatsTypes.h"
#include "framework/privacy/PrivacyTypes.h"
#include "framework/save/SaveTypes.h"
#include "framework/serialization/SerializationTypes.h"
#include "framework/ui/UiTypes.h"

namespace Vorn::Core {

// Moving a line here changes which type a first-match search over the registry meets first.
void RegisterFrameworkTypes(engine::TypeRegistry& registry) {
    // Each framework module adds its registration call here, in module order.
    RegisterCoreTypes(registry);
    General::RegisterGeneralTypes(registry);
    Helper::RegisterHelperTypes(registry);
    UI::RegisterUiTypes(registry);
    NativeDialog::RegisterDialogTypes(registry);
    Debugging::RegisterDebuggingTypes(registry);
    Serialization::RegisterSerializationTypes(registry);
    Save::RegisterSaveTypes(registry);
    PlayerStats::RegisterPlayerStatsTypes(registry);
    Analytics::RegisterAnalyticsTypes(registry);
    Privacy::RegisterPrivacyTypes(registry);
    Authentication::RegisterAuthenticationTypes(registry);
    Adverts::RegisterAdvertTypes(registry);
    CloudSave::RegisterCloudSaveTypes(registry);
}

void RegisterProgramTypes(engine::TypeRegistry& registry, TypeRegistration registerGameTypes) {
    engine::RegisterEngineTypes(registry);
    RegisterFrameworkTypes(registry);
    // A null function pointer skips this step and leaves a registry with engine and framework
    // types only.
    if (registerGameTypes) registerGameTypes(registry);
}

std::shared_ptr<const engine::TypeRegistry> BuildProgramTypes(TypeRegistration registerGameTypes) {
    auto registry = std::make_shared<engine::TypeRegistry>();
    RegisterProgramTypes(*registry, registerGameTypes);
    // Finish comes after the last registration. The returned pointer is to const, so holders
    // cannot register further types through it.
    registry->Finish();
    return registry;
}

}  // namespace Vorn::Core
