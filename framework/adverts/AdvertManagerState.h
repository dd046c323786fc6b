/*
 * Gathers the data behind AdvertManager's static functions in one object per runtime, so the class
 * itself stores nothing. Requests write the load records and times, and displays read the records
 * back for their reports. The log helpers give each message the same category and source type, and
 * a refused request goes through the one that both logs the error and tells the caller.
 */
#pragma once
// The advert service's state in the current runtime, shared by its source files, and its log.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/adverts/AdInfo.h"
#include "framework/adverts/AdInstanceInfo.h"
#include "framework/adverts/AdRequestInfo.h"
#include "framework/adverts/AdType.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/adverts/AdvertPlatform.h"
#include "framework/adverts/AdvertSettings.h"
#include "framework/adverts/ImpressionLevelRevenueData.h"
#include "framework/debugging/AdvertLogs.h"
#include "framework/debugging/DebugLogger.h"

namespace Vorn::Adverts {

struct AdvertManagerState {
    std::optional<Adverts::AdvertSettings> settings;
    // Owned here. The adapter's closures hold a plain pointer to it, so it must outlive its
    // pending requests and displays.
    std::unique_ptr<Adverts::AdvertPlatform> platform;
    // Why adverts are unavailable for the run; empty while they are not.
    std::string unavailableReason;
    std::vector<AdInfo> adPlacementInfos;
    std::map<AdType, AdInfo> defaultAdInfos;
    // Keyed by placement ID. A new load replaces the entry, and showing the advert does not remove
    // it.
    std::map<std::string, AdInstanceInfo> adInstanceInfosLookup;
    std::map<AdType, int> lastRequestedTotalTimes;
    std::optional<engine::Template> templateDummyAd;
    bool hasDummyAd = false;
    bool hasInitialized = false;
    bool cachedManualRemoveAds = false;

    engine::Event<> initializeCompleteAction;
    engine::Event<const AdInfo&> beginAdRequestAction;
    engine::Event<const AdRequestInfo&> adRequestCompletedAction;
    engine::Event<const std::string&> adRequestFailedAction;
    engine::Event<const AdInfo&> adDisplayStartAction;
    engine::Event<const AdInfo&> adDisplayEndAction;
    engine::Event<const ImpressionLevelRevenueData&> adImpressionAction;
    engine::Event<bool> hasRemovedAdsStateUpdated;
};

// Looks the state up at each call, so the caller gets that of the runtime current at that moment.
inline AdvertManagerState& AdvertState() { return engine::Runtime::Current().State<AdvertManagerState>(); }

inline void AdvertLog(const std::string& message) {
    Debugging::DebugLogger::Log<Debugging::AdvertLogs>(message, &engine::TypeOf<AdvertManager>());
}

inline void AdvertLogError(const std::string& message) {
    Debugging::DebugLogger::LogError<Debugging::AdvertLogs>(message, &engine::TypeOf<AdvertManager>());
}

// Logs the error and hands it to `failed` when given.
inline void ReportAdvertFailure(const std::string& error, const AdvertManager::ErrorCallback& failed) {
    AdvertLogError(error);
    if (failed) failed(error);
}

}  // namespace Vorn::Adverts
