/*
 * Loads the address asset on the first read, keeps it in the state of the current runtime and
 * answers both static getters from that copy. A failed load is kept too, as an object with empty
 * texts, so later reads neither try again nor repeat the warning.
 */
#include "framework/privacy/PrivacyConstants.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "framework/core/VornResourcesHelper.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/debugging/PrivacyLogs.h"

namespace Vorn::Privacy {

namespace {

using Debugging::DebugLogger;
using Debugging::PrivacyLogs;

struct PrivacyConstantsState {
    std::optional<PrivacyConstants> loaded;
};

void WarnWhenEmpty(const std::string& address, const char* field) {
    if (address.empty())
        DebugLogger::LogWarning<PrivacyLogs>(std::string("Privacy constants have no ") + field,
                                             &engine::TypeOf<PrivacyConstants>());
}

PrivacyConstants LoadConstants() {
    std::optional<PrivacyConstants> asset = VornResourcesHelper::LoadObject<PrivacyConstants>();
    if (!asset) {
        DebugLogger::LogWarning<PrivacyLogs>("Privacy constants asset not found. The privacy pages cannot be opened",
                                             &engine::TypeOf<PrivacyConstants>());
        return {};
    }
    WarnWhenEmpty(asset->vornPrivacyUrl, "vornPrivacyUrl");
    WarnWhenEmpty(asset->appleEulaUrl, "appleEulaUrl");
    return *asset;
}

const PrivacyConstants& Constants() {
    auto& state = engine::Runtime::Current().State<PrivacyConstantsState>();
    // LoadConstants returns an object in the missing case as well, so this is filled after one
    // call. The getters hand out references into it, so it must not be replaced while they are in
    // use.
    if (!state.loaded) state.loaded = LoadConstants();
    return *state.loaded;
}

}  // namespace

const std::string& PrivacyConstants::VornPrivacyUrl() { return Constants().vornPrivacyUrl; }

const std::string& PrivacyConstants::AppleEulaUrl() { return Constants().appleEulaUrl; }

// Must stay in the namespace of PrivacyConstants, where nlohmann::json finds it by
// argument-dependent lookup.
void from_json(const nlohmann::json& json, PrivacyConstants& constants) {
    constants.vornPrivacyUrl = json.value("vornPrivacyUrl", std::string());
    constants.appleEulaUrl = json.value("appleEulaUrl", std::string());
}

}  // namespace Vorn::Privacy
