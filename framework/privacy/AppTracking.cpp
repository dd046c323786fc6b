#include "framework/privacy/AppTracking.h"

#include <exception>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/debugging/PrivacyLogs.h"
#include "framework/privacy/PrivacyManager.h"
#include "platform/android/AdvertisingIdClient.h"
#include "platform/android/AndroidPlayer.h"

namespace Vorn::Privacy::Tracking {

namespace {

using Debugging::DebugLogger;
using Debugging::PrivacyLogs;

struct AppTrackingState {
    Save::SaveValueBool* savedHasRequestedAuthorization = nullptr;
    engine::Event<> completedAuthRequestAction;
};

AppTrackingState& State() { return engine::Runtime::Current().State<AppTrackingState>(); }

const engine::TypeInfo* Origin() { return &engine::TypeOf<AppTracking>(); }

std::string ReadAdvertisingId() {
    try {
        const std::shared_ptr<platform::android::Activity> activity =
            platform::android::AndroidPlayer::CurrentActivity();
        return platform::android::AdvertisingIdClient::GetAdvertisingIdInfo(*activity).GetId();
    } catch (const std::exception& error) {
        DebugLogger::LogError<PrivacyLogs>(std::string("Error getting Advertising ID: ") + error.what(), Origin());
        return {};
    }
}

}  // namespace

Save::SaveValueBool*& AppTracking::SavedHasRequestedAuthorization() { return State().savedHasRequestedAuthorization; }

bool AppTracking::HasCompletedAuthRequest() {
    const Save::SaveValueBool* saved = SavedHasRequestedAuthorization();
    return saved && saved->Value();
}

void AppTracking::SetHasCompletedAuthRequest(bool completed) {
    if (Save::SaveValueBool* saved = SavedHasRequestedAuthorization()) {
        saved->SetValue(completed);
        return;
    }
    DebugLogger::LogError<PrivacyLogs>("The app tracking request cannot be stored before the save values are loaded",
                                       Origin());
}

bool AppTracking::ReportTrackingPermissionStateToAnalytics() {
    return engine::PlayerPrefs::GetInt(ReportTrackingPermissionStateToAnalyticsSaveKey) == 0;
}

void AppTracking::SetReportTrackingPermissionStateToAnalytics(bool report) {
    engine::PlayerPrefs::SetInt(ReportTrackingPermissionStateToAnalyticsSaveKey, report ? 0 : 1);
}

engine::Event<>& AppTracking::CompletedAuthRequestAction() { return State().completedAuthRequestAction; }

void AppTracking::RequestTrackingAuthorization() {
    DebugLogger::Log<PrivacyLogs>(
        "Current platform does not support app tracking, returning app tracking consent as true", Origin());
    SetHasCompletedAuthRequest(true);
    CompletedAuthRequestAction().Invoke();
}

bool AppTracking::TryGetAdvertisingId(std::string& advertisingId) {
    advertisingId.clear();
    // An identifier is data about the player: none before the terms are accepted.
    if (!PrivacyManager::HasPlayerAcceptedTerms() || engine::Platform::IsEditor()) return false;
    advertisingId = ReadAdvertisingId();
    return !advertisingId.empty();
}

}  // namespace Vorn::Privacy::Tracking
