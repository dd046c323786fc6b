/*
 * Asks for an upload when the app is in the background and the last full local save is recent
 * enough. The two events can come in either order, so each handler records its part and then runs
 * the same check.
 */
#include "framework/cloudsave/UploadTriggerOnAppFocus.h"

#include "engine/loop/Time.h"
#include "framework/debugging/CloudSaveLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/save/SaveManager.h"

namespace Vorn::CloudSave {

void UploadTriggerOnAppFocus::OnInitialize() {
    focusHandle = General::AppFocusMethodBroadcaster::OnUserRequestedAppFocusAction().Subscribe(
        [this](bool hasFocus) { OnUserRequestedAppFocus(hasFocus); });
    savedAllHandle = Save::SaveManager::SavedAllAction().Subscribe([this] { OnSavedAll(); });
}

void UploadTriggerOnAppFocus::OnUserRequestedAppFocus(bool hasFocus) {
    // The flag stays set until focus returns, so each further full save in the background asks
    // again.
    hasReceivedAppBackgroundEvent = !hasFocus;
    CheckForUpload();
}

void UploadTriggerOnAppFocus::OnSavedAll() {
    localSaveProcessedEventReceivedTime = static_cast<float>(engine::Time::GameTime());
    CheckForUpload();
}

void UploadTriggerOnAppFocus::CheckForUpload() const {
    if (!hasReceivedAppBackgroundEvent) return;
    // A save exactly MaximumSaveAge old still counts; only an older one is refused.
    if (static_cast<float>(engine::Time::GameTime()) - localSaveProcessedEventReceivedTime > MaximumSaveAge) return;
    Debugging::DebugLogger::Log<Debugging::CloudSaveLogs>(
        "App has lost focus and local save has been processed. Request cloud save",
        &engine::TypeOf<UploadTriggerOnAppFocus>());
    RequestCloudSave();
}

}  // namespace Vorn::CloudSave
