/*
 * Sets up adverts for the running platform and answers queries about them, keeping its data in the
 * shared AdvertState. Initialize loads the settings, picks the placements and creates the one
 * advert platform. The first valid scene then leads to the wait for the player's acceptance, after
 * which StartPlatform starts the network, and OnPlatformInitialized announces it and schedules the
 * auto-cache refresh. A set-up step that fails for good records a reason, which DefaultAdInfo
 * later reports. Queries by kind resolve to that kind's default advert and then ask the platform.
 */
#include "framework/adverts/AdvertManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/resources/Resources.h"
#include "framework/adverts/AdvertManagerState.h"
#include "framework/adverts/DummyAd.h"
#include "framework/core/SceneLoader.h"
#include "framework/core/VornResourcesHelper.h"
#include "framework/general/TimeCallbackHandler.h"
#include "framework/helper/AssemblyHelper.h"
#include "framework/privacy/PrivacyManager.h"

namespace Vorn::Adverts {

namespace {

using Privacy::PrivacyManager;

// Adverts stay unavailable for the run.
void MakeUnavailable(const std::string& reason) {
    engine::Log::Error(reason);
    // Kept so that later requests can name the cause; DefaultAdInfo puts it in its failure
    // message.
    AdvertState().unavailableReason = reason;
}

bool LoadSettings(AdvertManagerState& state) {
    const engine::TypeInfo& type = engine::TypeOf<Adverts::AdvertSettings>();
    std::optional<nlohmann::json> json = VornResourcesHelper::LoadObject(type);
    if (!json) {
        // LoadObject gives no cause for an empty result, so the file's existence decides between
        // the unreadable and the missing message.
        const std::string path = std::string(VornResourcesHelper::VornRelativeResourcesLocation) + type.Name();
        // Selects the overload of exists that reports errors here instead of throwing; an error
        // then reads as a missing file.
        std::error_code ignored;
        MakeUnavailable(std::filesystem::exists(engine::Resources::PathOf(path), ignored)
                            ? "AdvertSettings could not be read; adverts are unavailable"
                            : "No AdvertSettings found. Create settings through the Vorn menu");
        return false;
    }
    // The conversion throws on bad content, such as an unknown advert kind. Catching it turns
    // adverts off and lets start-up continue.
    try {
        state.settings = json->get<Adverts::AdvertSettings>();
        return true;
    } catch (const std::exception& error) {
        MakeUnavailable(std::string("AdvertSettings could not be read; adverts are unavailable: ") + error.what());
        return false;
    }
}

// The running platform's adverts; one without an ad unit id is left out.
void SetPlacements(AdvertManagerState& state) {
    const PlatformAdInfo* row = state.settings->FirstAdInfosForCurrentPlatform();
    // Not fatal: Initialize still goes on to create the platform, but no kind has a default
    // advert, so DefaultAdInfo reports that none is configured.
    if (!row) {
        AdvertLogError(Adverts::AdvertSettings::NoAdInfoForPlatformMessage);
        return;
    }
    for (const AdInfo& adInfo : row->AdInfos()) {
        if (adInfo.PlacementId().empty()) {
            AdvertLogError("AdvertSettings: a " + std::string(ToString(adInfo.AdType())) + " advert of " +
                           std::string(engine::Platform::Name(row->Platform())) + " has no ad unit id; left out");
            continue;
        }
        state.adPlacementInfos.push_back(adInfo);
    }
    // The first advert of each kind becomes its default. With banners "a" and "b" in that order,
    // both are placements and "a" is the default. Running after the filter above means a default
    // always has an id.
    for (AdType adType : AllAdTypes) {
        auto first = std::find_if(state.adPlacementInfos.begin(), state.adPlacementInfos.end(),
                                  [adType](const AdInfo& adInfo) { return adInfo.AdType() == adType; });
        if (first != state.adPlacementInfos.end()) state.defaultAdInfos.emplace(adType, *first);
    }
}

bool CreatePlatform(AdvertManagerState& state) {
    // Exactly one implementation is accepted. With none or several, state.platform stays null,
    // which is why many methods below test it.
    auto instances = Helper::AssemblyHelper::CreateInstancesOf<Adverts::AdvertPlatform>(
        Helper::AssemblyHelper::RetrievalOptions::TypesWithNoSubClasses);
    if (instances.empty()) {
        MakeUnavailable("No IAdvertPlatform implementations found in assembly. Required for ad system");
        return false;
    }
    if (instances.size() > 1) {
        MakeUnavailable("More than one advert platform detected in assembly. Ensure only one is available");
        return false;
    }
    state.platform = std::move(instances.front());
    return true;
}

// Reads the settings without a check, so it may be called only after LoadSettings has succeeded. A
// platform with no app id gives an empty string.
std::string AppId() { return AdvertState().settings->AppIdForCurrentPlatform().value_or(""); }

}  // namespace

// ---- Load-time set-up

void AdvertManager::Initialize() {
    AdvertManagerState& state = AdvertState();
    // Done before anything can fail, so each kind has an entry even when set-up stops early.
    for (AdType adType : AllAdTypes) state.lastRequestedTotalTimes[adType] = 0;
    if (!LoadSettings(state)) return;
    // A missing app id is only logged; set-up continues and StartPlatform passes the empty id on.
    if (AppId().empty())
        engine::Log::Error("App ID for current platform isn't assigned. Set it in AdvertSettings asset");
    SetPlacements(state);
    if (!CreatePlatform(state)) return;
    // Passes the platform's revenue reports on to the manager's own event, so listeners need not
    // know the platform.
    state.platform->ReceivedImpressionLevelRevenueDataAction().Add(
        [](const ImpressionLevelRevenueData& data) { AdImpressionAction().Invoke(data); });
    state.platform->SetBannerPosition(state.settings->defaultBannerPosition);
    // Subscribed last, once settings and platform both exist; StartPlatform dereferences both
    // without testing them.
    SceneLoader::LoadedFirstValidSceneAction().Add(OnLoadedFirstValidScene);
}

// The network starts, and the loop requests, only once the player has accepted the terms.
void AdvertManager::OnLoadedFirstValidScene() {
    // The dummy advert is optional: without a registered template, templateDummyAd is left as it
    // was.
    if (const auto* build = engine::Resources::FindTemplate<engine::Template>(DummyAd::TemplateName))
        AdvertState().templateDummyAd = (*build)();
    PrivacyManager::CallbackWhenTermsAccepted(StartPlatform);
}

void AdvertManager::StartPlatform() {
    Adverts::AdvertPlatform& platform = *AdvertState().platform;
    AdvertLog("Initialize Advert Platform: " + platform.GetType().Name() + ". App ID: " + AppId());
    // The network learns of the consent before it starts.
    ForwardConsent();
    // Completion comes through the callback, so the rest of the start-up belongs in
    // OnPlatformInitialized and not after this call.
    platform.Initialize(AppId(), OnPlatformInitialized);
}

void AdvertManager::OnPlatformInitialized() {
    AdvertLog("Advert platform initialized");
    // Set before the event is raised, so that listeners asking HasInitialized already get true.
    AdvertState().hasInitialized = true;
    InitializeCompleteAction().Invoke();
    // Consent is sent again now that the network is up, and the subscription below passes on later
    // changes of the privacy state.
    ForwardConsent();
    PrivacyManager::PrivacyStateUpdatedAction().Add(ForwardConsent);
    // Unscaled time lets the delay run out even while the game's time scale is 0. The scene test
    // is made when the delay ends, not when it is scheduled.
    General::TimeCallbackHandler::CallbackAfterUnscaledTime(AutoCacheStartDelay, [] {
        if (SceneLoader::HasLoadedValidScene()) RefreshAutoCache();
    });
}

void AdvertManager::ForwardConsent() {
    // Reads the current answer instead of taking it as an argument, so one function serves both
    // the direct calls and the privacy event.
    AdvertState().platform->OnGrantedDataCollectionConsent(PrivacyManager::HasPlayerAcceptedTerms());
}

// ---- State

const AdvertSettings* AdvertManager::AdvertSettings() {
    // Null until the settings have loaded, and for the whole run if loading failed.
    const auto& settings = AdvertState().settings;
    return settings ? &*settings : nullptr;
}

AdvertPlatform* AdvertManager::AdvertPlatform() { return AdvertState().platform.get(); }

const std::vector<AdInfo>& AdvertManager::AdPlacementInfos() { return AdvertState().adPlacementInfos; }

const std::map<AdType, AdInfo>& AdvertManager::DefaultAdInfos() { return AdvertState().defaultAdInfos; }

const std::map<std::string, AdInstanceInfo>& AdvertManager::AdInstanceInfosLookup() {
    return AdvertState().adInstanceInfosLookup;
}

const std::map<AdType, int>& AdvertManager::LastRequestedTotalTimes() { return AdvertState().lastRequestedTotalTimes; }

bool AdvertManager::HasDummyAd() { return AdvertState().hasDummyAd; }

// Records that the completion callback has run, whereas IsInitialized asks the platform itself.
bool AdvertManager::HasInitialized() { return AdvertState().hasInitialized; }

bool AdvertManager::IsInitialized() {
    const auto& platform = AdvertState().platform;
    return platform && platform->IsInitialized();
}

bool AdvertManager::HasRemovedAds() { return ManualRemoveAds(); }

bool AdvertManager::ManualRemoveAds() { return AdvertState().cachedManualRemoveAds; }

void AdvertManager::SetManualRemoveAds(bool removed) {
    // Stored before the event, so a listener that calls HasRemovedAds sees the new state. The
    // event is raised even when the flag is set to the value it already had.
    AdvertState().cachedManualRemoveAds = removed;
    HasRemovedAdsStateUpdated().Invoke(HasRemovedAds());
}

bool AdvertManager::UsesDummyAd() {
    // In the editor this dereferences the platform, so callers must know that it exists;
    // IsAdLoaded checks IsInitialized first.
    return engine::Platform::IsEditor() && AdvertState().platform->RequiresDummyAdInEditor();
}

const AdInfo* AdvertManager::DefaultAdInfo(AdType adType, const ErrorCallback& failed) {
    const AdvertManagerState& state = AdvertState();
    // The result points into the shared map and is null when the kind has no default. A recorded
    // set-up failure takes precedence in the message, since it explains why the map is empty.
    if (auto found = state.defaultAdInfos.find(adType); found != state.defaultAdInfos.end()) return &found->second;
    ReportAdvertFailure(state.unavailableReason.empty()
                            ? "No " + std::string(ToString(adType)) + " advert is configured for this platform"
                            : "Adverts are unavailable: " + state.unavailableReason,
                        failed);
    return nullptr;
}

// ---- Queries

bool AdvertManager::HasMetadataForAdType(AdType adType) { return AdvertState().defaultAdInfos.contains(adType); }

bool AdvertManager::IsAdLoaded(AdType adType) {
    // The order matters: at() throws for a kind without a default, so HasMetadataForAdType has to
    // be tested before it.
    return IsInitialized() && HasMetadataForAdType(adType) && IsAdLoaded(AdvertState().defaultAdInfos.at(adType));
}

bool AdvertManager::IsAdLoaded(const AdInfo& adInfo) {
    if (!IsInitialized()) return false;
    // With the dummy in use the answer does not depend on adInfo: one flag stands for every
    // advert.
    return UsesDummyAd() ? AdvertState().hasDummyAd : AdvertState().platform->HasAd(adInfo);
}

bool AdvertManager::IsAdOfTypeRequested(AdType adType) {
    return HasMetadataForAdType(adType) && IsAdOfTypeRequested(AdvertState().defaultAdInfos.at(adType));
}

bool AdvertManager::IsAdOfTypeRequested(const AdInfo& adInfo) {
    const auto& platform = AdvertState().platform;
    return platform && platform->IsAdOfTypeRequested(adInfo);
}

bool AdvertManager::IsAnyTypeOfAdRequested() {
    // Considers each kind's default advert only; a request for a second placement of the same kind
    // does not count.
    return std::any_of(AllAdTypes.begin(), AllAdTypes.end(), [](AdType adType) { return IsAdOfTypeRequested(adType); });
}

// The platform is asked by kind, so no default advert is needed here, unlike in IsDisplayingAd.
bool AdvertManager::IsAdActive(AdType adType) { return IsInitialized() && AdvertState().platform->IsAdActive(adType); }

bool AdvertManager::IsDisplayingAd(AdType adType) {
    return HasMetadataForAdType(adType) && IsDisplayingAd(AdvertState().defaultAdInfos.at(adType));
}

bool AdvertManager::IsDisplayingAd(const AdInfo& adInfo) {
    const auto& platform = AdvertState().platform;
    return platform && platform->IsDisplayingAd(adInfo);
}

// ---- Banners and the network's tools

bool AdvertManager::HideAd(AdType adType) {
    // A kind without a default is reported as a failure here, while the queries above quietly
    // return false.
    const AdInfo* adInfo = DefaultAdInfo(adType);
    return adInfo && HideAd(*adInfo);
}

bool AdvertManager::HideAd(const AdInfo& adInfo) {
    const auto& platform = AdvertState().platform;
    return platform && platform->HideAd(adInfo);
}

void AdvertManager::CloseAd(AdType adType) {
    if (const AdInfo* adInfo = DefaultAdInfo(adType)) CloseAd(*adInfo);
}

void AdvertManager::CloseAd(const AdInfo& adInfo) {
    // Without a platform this does nothing, and the caller is not told.
    if (const auto& platform = AdvertState().platform) platform->CloseAd(adInfo);
}

void AdvertManager::UpdateBannerPosition(BannerPosition position) {
    // Replaces the default position that Initialize took from the settings. The position is not
    // kept here, so a call made before the platform exists has no effect.
    if (const auto& platform = AdvertState().platform) platform->SetBannerPosition(position);
}

bool AdvertManager::CurrentPlatformHasDebuggingTool() {
    const auto& platform = AdvertState().platform;
    return platform && platform->HasDebuggingTool();
}

void AdvertManager::StartCurrentPlatformDebuggingTool() {
    if (const auto& platform = AdvertState().platform) platform->StartDebuggingTool();
}

// ---- Events

engine::Event<>& AdvertManager::InitializeCompleteAction() { return AdvertState().initializeCompleteAction; }

engine::Event<const AdInfo&>& AdvertManager::BeginAdRequestAction() { return AdvertState().beginAdRequestAction; }

engine::Event<const AdRequestInfo&>& AdvertManager::AdRequestCompletedAction() {
    return AdvertState().adRequestCompletedAction;
}

engine::Event<const std::string&>& AdvertManager::AdRequestFailedAction() {
    return AdvertState().adRequestFailedAction;
}

engine::Event<const AdInfo&>& AdvertManager::AdDisplayStartAction() { return AdvertState().adDisplayStartAction; }

engine::Event<const AdInfo&>& AdvertManager::AdDisplayEndAction() { return AdvertState().adDisplayEndAction; }

// Raised by the handler that Initialize adds to the platform's revenue event.
engine::Event<const ImpressionLevelRevenueData&>& AdvertManager::AdImpressionAction() {
    return AdvertState().adImpressionAction;
}

// Carries the resulting state, true when adverts are removed; SetManualRemoveAds raises it.
engine::Event<bool>& AdvertManager::HasRemovedAdsStateUpdated() { return AdvertState().hasRemovedAdsStateUpdated; }

}  // namespace Vorn::Adverts
