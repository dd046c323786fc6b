/*
 * Enters the analytics classes, the platform interface and the batching enumeration in the type
 * registry under their full names. It also describes the manager's saved list of once-only keys,
 * so that the save system can bind it.
 */
#include "framework/analytics/AnalyticsTypes.h"

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsEventCustom.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsSettings.h"
#include "framework/analytics/BatchManager.h"
#include "framework/analytics/BatchSendCriteria.h"
#include "framework/analytics/DropdownAnalyticsEventType.h"
#include "framework/analytics/EventParameterCreator.h"
#include "framework/analytics/IAnalyticsPlatform.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveCategoryAttribute.h"

namespace Vorn::Analytics {

// Static classes are abstract: the registry lists them for their static members only.
void RegisterAnalyticsTypes(engine::TypeRegistry& registry) {
    registry.Class<AnalyticsEvent>("Vorn.Analytics.AnalyticsEvent").Abstract();
    registry.Class<AnalyticsEventCustom>("Vorn.Analytics.AnalyticsEventCustom");
    // The interface DiscoverPlatforms asks for when it creates the platforms.
    registry.Interface<IAnalyticsPlatform>("Vorn.Analytics.IAnalyticsPlatform");
    registry.Class<EventParameterCreator>("Vorn.Analytics.EventParameterCreator").Abstract();
    registry.Class<AnalyticsSettings>("Vorn.Analytics.AnalyticsSettings");
    // The same name table that the batch rules' JSON reader searches, so both accept the same
    // spellings.
    registry.Enum<BatchSendCriteria>("Vorn.Analytics.BatchSendCriteria").Names(BatchSendCriteriaNames);
    registry.Class<DropdownAnalyticsEventType>("Vorn.Analytics.DropdownAnalyticsEventType");
    // The field is registered through an accessor returning a reference to the pointer slot. The
    // key must equal OneTimeUserPropertiesSetKey, under which the manager creates the value itself
    // when the slot is still null.
    registry.Class<AnalyticsManager>("Vorn.Analytics.AnalyticsManager")
        .Abstract()
        .Attr(Save::SaveCategoryAttribute("Analytics"))
        .StaticField("SavedOneTimerUserPropertiesSet", &AnalyticsManager::SavedOneTimerUserPropertiesSet)
        .Attr(Save::ManagedSaveValueAttribute("OneTimeUserPropertiesSet"));
    registry.Class<BatchManager>("Vorn.Analytics.BatchManager").Abstract();
}

}  // namespace Vorn::Analytics
