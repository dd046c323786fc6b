#pragma once
// One identifier per runtime platform (an app id for Android, another for iOS, ...), as
// settings assets hold them.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class PlatformIDCollection : public engine::Reflected {
    VORN_CLASS(PlatformIDCollection, engine::Reflected)

public:
    class PlatformSpecificID : public engine::Reflected {
        VORN_CLASS(PlatformSpecificID, engine::Reflected)

    public:
        PlatformSpecificID() = default;
        PlatformSpecificID(engine::RuntimePlatform platform, std::string appId)
            : platform(platform), appId(std::move(appId)) {}

        engine::RuntimePlatform Platform() const { return platform; }
        const std::string& AppId() const { return appId; }
        void SetAppId(std::string newAppId) { appId = std::move(newAppId); }

        engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
        std::string appId;
    };

    // The first entry of that platform, or nullptr.
    const PlatformSpecificID* GetPlatformId(engine::RuntimePlatform platform) const;
    const PlatformSpecificID* GetCurrentPlatformId() const;
    std::optional<std::string> IdForCurrentPlatform() const;
    // Sets the first entry of that platform, or appends one.
    void SetPlatformId(engine::RuntimePlatform platform, std::string id);

    std::vector<PlatformSpecificID> platformSpecificIds;

private:
    // Const or not, as the list is.
    template <class Ids>
    static auto* FirstOf(Ids& ids, engine::RuntimePlatform platform) {
        auto entry =
            std::find_if(ids.begin(), ids.end(), [platform](const auto& id) { return id.platform == platform; });
        return entry == ids.end() ? nullptr : &*entry;
    }
};

}  // namespace Vorn::General
