/*
 * Enters the module's enums and classes in the engine's type registry, each under a dotted text
 * name that mirrors its C++ namespace and name. The names are plain literals that the compiler
 * does not check against the types, so renaming or moving a type leaves its text as it was until
 * it is edited here.
 */
#include "framework/adverts/AdvertTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/adverts/AdInfo.h"
#include "framework/adverts/AdInstanceInfo.h"
#include "framework/adverts/AdNetworkBuildSettings.h"
#include "framework/adverts/AdRequestInfo.h"
#include "framework/adverts/AdType.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/adverts/AdvertPlatform.h"
#include "framework/adverts/AdvertReadyHandler.h"
#include "framework/adverts/AdvertSettings.h"
#include "framework/adverts/BannerPosition.h"
#include "framework/adverts/DummyAd.h"
#include "framework/adverts/ExampleAdvertInteraction.h"
#include "framework/adverts/ImpressionLevelRevenueData.h"
#include "framework/adverts/MediationAdvertPlatform.h"
#include "framework/adverts/PlatformAdAppId.h"
#include "framework/adverts/PlatformAdInfo.h"
#include "framework/adverts/PlatformAdvertId.h"
#include "framework/adverts/PlatformAdvertIdCollection.h"
#include "framework/adverts/RemoveAdsHandler.h"
#include "framework/analytics/AnalyticsAdvertInteractionType.h"
#include "framework/analytics/AnalyticsEventAdvertInteraction.h"

namespace Vorn::Adverts {

// Static classes are abstract: the registry lists them for their static members only. The
// advert-interaction event is the service's own report, registered with it.
void RegisterAdvertTypes(engine::TypeRegistry& registry) {
    registry.Enum<AdType>("Vorn.Adverts.AdType").Names(AdTypeNames);
    // The name array follows the enumerator values: "BottomCenter" is at index 0 and "Center" at
    // index 6, as in the enum. A new position needs an entry in both, at the same place.
    registry.Enum<BannerPosition>("Vorn.Adverts.BannerPosition").Names(BannerPositionNames);
    registry.Class<AdInfo>("Vorn.Adverts.AdInfo");
    registry.Class<AdInstanceInfo>("Vorn.Adverts.AdInstanceInfo");
    registry.Class<AdRequestInfo>("Vorn.Adverts.AdRequestInfo");
    registry.Class<ImpressionLevelRevenueData>("Vorn.Adverts.ImpressionLevelRevenueData");
    registry.Class<PlatformAdAppId>("Vorn.Adverts.PlatformAdAppId");
    registry.Class<PlatformAdInfo>("Vorn.Adverts.PlatformAdInfo");
    registry.Class<AdvertSettings>("Vorn.Adverts.AdvertSettings");
    // Abstract for a different reason than the static classes: it has pure virtual network
    // operations, so no object of it can be made. The adapter registered next implements them.
    registry.Class<AdvertPlatform>("Vorn.Adverts.AdvertPlatform").Abstract();
    registry.Class<MediationAdvertPlatform>("Vorn.Adverts.MediationAdvertPlatform");
    registry.Class<AdvertManager>("Vorn.Adverts.AdvertManager").Abstract();
    registry.Class<DummyAd>("Vorn.Adverts.DummyAd");
    registry.Class<AdvertReadyHandler>("Vorn.Adverts.AdvertReadyHandler");
    registry.Class<RemoveAdsHandler>("Vorn.Adverts.RemoveAdsHandler");
    // The sample panel lives in a nested namespace, which adds the "Example" part to its name.
    registry.Class<Example::ExampleAdvertInteraction>("Vorn.Adverts.Example.ExampleAdvertInteraction");
    registry.Class<PlatformAdvertId>("Vorn.Adverts.PlatformAdvertId");
    registry.Class<PlatformAdvertIdCollection>("Vorn.Adverts.PlatformAdvertIdCollection");
    registry.Class<AdNetworkBuildSettings>("Vorn.Adverts.AdNetworkBuildSettings");
    // This enum and the event class below belong to the Analytics namespace, and their registered
    // names keep that prefix although the adverts module registers them.
    registry.Enum<Analytics::AnalyticsAdvertInteractionType>("Vorn.Analytics.AnalyticsAdvertInteractionType")
        .Names(Analytics::AnalyticsAdvertInteractionTypeNames);
    registry.Class<Analytics::AnalyticsEventAdvertInteraction>("Vorn.Analytics.AnalyticsEventAdvertInteraction");
}

}  // namespace Vorn::Adverts
