/*
 * Pairs a label with the address of a start-up function for each framework module that needs
 * wiring before the first scene. Building the list calls none of those functions; they run only
 * when the holder of the list invokes its entries.
 */
#include "framework/core/FrameworkLoadInitialisers.h"

#include "framework/adverts/AdvertManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/BatchManager.h"
#include "framework/android/AndroidEvents.h"
#include "framework/authentication/AuthFlowController.h"
#include "framework/authentication/AuthenticationController.h"
#include "framework/cloudsave/CloudSaveManager.h"
#include "framework/core/FrameworkTemplates.h"
#include "framework/core/SceneLoader.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/dialog/Dialog.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/NewSessionDetector.h"
#include "framework/general/ThreadSafeCallbackController.h"
#include "framework/helper/TimeHelper.h"
#include "framework/playerstats/PlayerStatsManager.h"
#include "framework/privacy/GDPRManager.h"
#include "framework/privacy/PrivacyManager.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/UiController.h"

namespace Vorn::Core {

// Returns a new vector on each call, so a holder can filter or extend its own list without
// changing what the next call returns.
std::vector<engine::LoadInitialiser> FrameworkLoadInitialisers() {
    // Labels are typed by hand, and the compiler does not match them to the functions beside them.
    // DebugLogger can stand anywhere because its settings load on first use: if an earlier entry
    // logs through it, its own entry later finds isInitialized set and returns.
    // SceneLoader::Initialize has no such test and adds its two handlers on every call, so it
    // belongs in the list once.
    return {
        {"SceneLoader", &SceneLoader::Initialize},
        {"FrameworkTemplates", &RegisterFrameworkTemplates},
        {"AndroidEvents", &Android::AndroidEvents::Initialize},
        {"BehaviourEventBroadcaster", &General::BehaviourEventBroadcaster::Initialize},
        {"AppFocusMethodBroadcaster", &General::AppFocusMethodBroadcaster::Initialize},
        {"NewSessionDetector", &General::NewSessionDetector::Initialize},
        {"ThreadSafeCallbackController", &General::ThreadSafeCallbackController::Initialize},
        {"TimeHelper", &Helper::TimeHelper::Initialize},
        {"DebugLogger", &Debugging::DebugLogger::Initialize},
        {"PlayerStatsManager", &PlayerStats::PlayerStatsManager::Initialize},
        {"UiController", &UI::UiController::Initialize},
        {"Dialog", &NativeDialog::Dialog::Initialize},
        {"SaveManager", &Save::SaveManager::RuntimeInitializeOnLoad},
        {"AnalyticsManager", &Analytics::AnalyticsManager::Initialize},
        {"BatchManager", &Analytics::BatchManager::Initialize},
        {"PrivacyManager", &Privacy::PrivacyManager::Initialize},
        {"GDPRManager", &Privacy::GDPR::GDPRManager::Initialize},
        {"AuthenticationController", &Authentication::AuthenticationController::Initialize},
        {"AuthFlowController", &Authentication::AuthFlowController::Initialize},
        {"AdvertManager", &Adverts::AdvertManager::Initialize},
        {"CloudSaveManager", &CloudSave::CloudSaveManager::Initialize},
    };
}

}  // namespace Vorn::Core
