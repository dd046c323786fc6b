#pragma once
// The tracking-permission request and the advertising identifier. This platform has no
// tracking prompt, so the request completes at once as granted; the result is saved with the
// next save of all values. The identifier is read only after the player accepted the terms.

#include <string>

#include "engine/core/Event.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Privacy::Tracking {

class AppTracking {
public:
    AppTracking() = delete;

    static constexpr const char* ReportTrackingPermissionStateToAnalyticsSaveKey =
        "FirstTimeReceivingTrackingStateSaveKey";

    // Bound by the save registry ("AppTrackingHasRequestedAuthorization").
    static Save::SaveValueBool*& SavedHasRequestedAuthorization();

    static bool HasCompletedAuthRequest();
    static void SetHasCompletedAuthRequest(bool completed);
    static bool HasAppTrackingAuthorization() { return true; }
    // True while the preference integer is 0.
    static bool ReportTrackingPermissionStateToAnalytics();
    static void SetReportTrackingPermissionStateToAnalytics(bool report);

    static engine::Event<>& CompletedAuthRequestAction();

    // Stores the request as done, then raises CompletedAuthRequestAction, before it returns.
    static void RequestTrackingAuthorization();
    // False with an empty id before the terms are accepted, in the editor and when the
    // platform cannot give one (logged).
    static bool TryGetAdvertisingId(std::string& advertisingId);
};

}  // namespace Vorn::Privacy::Tracking
