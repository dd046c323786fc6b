#pragma once
// The desktop stand-in's banner: a strip across the screen's top or bottom edge (or its middle),
// over the game's UI and under the full-screen advert. Made hidden; it lives in the persistent
// scene until it is destroyed.

#include <string>

#include "engine/scene/WeakRef.h"
#include "platform/adverts/MediationBannerPosition.h"

namespace engine {
class GameObject;
}

namespace platform::adverts {

class DesktopBannerStrip {
public:
    static constexpr int SortingOrder = 20000;
    static constexpr float Height = 150;

    DesktopBannerStrip(const std::string& adUnitId, MediationBannerPosition position);
    DesktopBannerStrip(const DesktopBannerStrip&) = delete;
    DesktopBannerStrip& operator=(const DesktopBannerStrip&) = delete;
    ~DesktopBannerStrip();

    void SetShown(bool shown);
    bool IsShown() const;
    void Move(MediationBannerPosition position);
    engine::GameObject* Root() const { return root.Get(); }

private:
    engine::WeakRef<engine::GameObject> root;
    engine::WeakRef<engine::GameObject> strip;
};

}  // namespace platform::adverts
