/*
 * Finds and changes ids by a linear search in which the first entry of a platform wins. The list
 * may hold duplicates, but later ones are neither returned nor changed here.
 */
#include "framework/general/PlatformIDCollection.h"

namespace Vorn::General {

const PlatformIDCollection::PlatformSpecificID* PlatformIDCollection::GetPlatformId(
    engine::RuntimePlatform platform) const {
    return FirstOf(platformSpecificIds, platform);
}

const PlatformIDCollection::PlatformSpecificID* PlatformIDCollection::GetCurrentPlatformId() const {
    return GetPlatformId(engine::Platform::Current());
}

std::optional<std::string> PlatformIDCollection::IdForCurrentPlatform() const {
    const PlatformSpecificID* entry = GetCurrentPlatformId();
    // An entry with an empty id still gives an empty string; nullopt means that the platform has
    // no entry.
    return entry ? std::optional<std::string>(entry->appId) : std::nullopt;
}

void PlatformIDCollection::SetPlatformId(engine::RuntimePlatform platform, std::string id) {
    if (PlatformSpecificID* entry = FirstOf(platformSpecificIds, platform)) {
        entry->SetAppId(std::move(id));
        return;
    }
    // Appending may move the entries, so pointers obtained earlier from GetPlatformId must not be
    // used afterwards.
    platformSpecificIds.emplace_back(platform, std::move(id));
}

}  // namespace Vorn::General
