/*
 * Enters the log categories into the program's type registry under fixed names. DebugLogger
 * depends on those names twice: it compares them with the settings rows to decide whether a
 * category is on, and prints them in the line header. RegisterFrameworkTypes calls this function
 * while the registry is being filled, before Finish.
 */
#include "framework/debugging/DebuggingTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/debugging/AdvertLogs.h"
#include "framework/debugging/AnalyticsLogs.h"
#include "framework/debugging/AttributionSdkLogs.h"
#include "framework/debugging/AuthenticationLogs.h"
#include "framework/debugging/CloudSaveLogs.h"
#include "framework/debugging/CloudServicesLogs.h"
#include "framework/debugging/CrashReportsLogs.h"
#include "framework/debugging/DataLogs.h"
#include "framework/debugging/IdleTimeLogs.h"
#include "framework/debugging/LogCategory.h"
#include "framework/debugging/NotificationsLogs.h"
#include "framework/debugging/PrivacyLogs.h"
#include "framework/debugging/PushNotificationLogs.h"
#include "framework/debugging/RemoteConfigLogs.h"
#include "framework/debugging/SaveLogs.h"
#include "framework/debugging/SocialLogs.h"
#include "framework/debugging/SurveyLogs.h"

namespace Vorn::Debugging {

// A new category needs its line here as well as its class. Changing a registered type name leaves
// settings rows that hold the old one unmatched, and the category then counts as off.
void RegisterDebuggingTypes(engine::TypeRegistry& registry) {
    // The base is marked abstract because it only groups the categories; log calls name one of the
    // derived types.
    registry.Class<LogCategory>("Vorn.Debugging.LogCategory").Abstract();
    // The order of these lines becomes part of the program's type order, so a line inserted in the
    // middle moves the later categories back.
    registry.Class<AdvertLogs>("Vorn.Debugging.AdvertLogs");
    registry.Class<AnalyticsLogs>("Vorn.Debugging.AnalyticsLogs");
    registry.Class<AuthenticationLogs>("Vorn.Debugging.AuthenticationLogs");
    registry.Class<CloudSaveLogs>("Vorn.Debugging.CloudSaveLogs");
    registry.Class<PrivacyLogs>("Vorn.Debugging.PrivacyLogs");
    registry.Class<AttributionSdkLogs>("Vorn.Debugging.AttributionSdkLogs");
    registry.Class<CrashReportsLogs>("Vorn.Debugging.CrashReportsLogs");
    registry.Class<SocialLogs>("Vorn.Debugging.SocialLogs");
    registry.Class<CloudServicesLogs>("Vorn.Debugging.CloudServicesLogs");
    registry.Class<DataLogs>("Vorn.Debugging.DataLogs");
    registry.Class<IdleTimeLogs>("Vorn.Debugging.IdleTimeLogs");
    registry.Class<NotificationsLogs>("Vorn.Debugging.NotificationsLogs");
    registry.Class<PushNotificationLogs>("Vorn.Debugging.PushNotificationLogs");
    registry.Class<RemoteConfigLogs>("Vorn.Debugging.RemoteConfigLogs");
    registry.Class<SaveLogs>("Vorn.Debugging.SaveLogs");
    registry.Class<SurveyLogs>("Vorn.Debugging.SurveyLogs");
}

}  // namespace Vorn::Debugging
