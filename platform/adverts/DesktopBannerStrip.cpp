/*
 * Draws a placeholder banner as two nested objects: a root that carries the canvas and is switched
 * on and off, and a coloured strip inside it that is placed by position. Showing touches only the
 * root and moving touches only the strip, so a banner can be moved while hidden and appears in its
 * new place. Both are weak references; once the objects are gone, the calls do nothing and the
 * banner counts as not shown.
 */
#include "platform/adverts/DesktopBannerStrip.h"

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::adverts {

namespace {

// The strip's edge as a fraction of the screen's height: 1 the top, 0 the bottom.
float EdgeOf(MediationBannerPosition position) {
    switch (position) {
        case MediationBannerPosition::TopLeft:
        case MediationBannerPosition::TopCenter:
        case MediationBannerPosition::TopRight:
            return 1;
        case MediationBannerPosition::Centered:
            return 0.5f;
        case MediationBannerPosition::BottomLeft:
        case MediationBannerPosition::BottomCenter:
        case MediationBannerPosition::BottomRight:
            return 0;
    }
    // Reached only by a value outside the enumeration, which is put at the bottom.
    return 0;
}

// The strip's horizontal anchor: the left or right half for a corner, the whole width otherwise.
engine::Vector2 SpanOf(MediationBannerPosition position) {
    switch (position) {
        case MediationBannerPosition::TopLeft:
        case MediationBannerPosition::BottomLeft:
            return {0, 0.5f};
        case MediationBannerPosition::TopRight:
        case MediationBannerPosition::BottomRight:
            return {0.5f, 1};
        default:
            return {0, 1};
    }
}

// The strip must already have a RectTransform, as it is used here without a check.
void Place(engine::GameObject& strip, MediationBannerPosition position) {
    auto* rect = strip.GetComponent<engine::RectTransform>();
    const float edge = EdgeOf(position);
    const engine::Vector2 span = SpanOf(position);
    // Both anchors share one height, so the strip's height comes from `sizeDelta` alone, while its
    // width is the anchored span. TopRight gives edge 1 and span {0.5, 1}: the right half of the
    // screen's width, 150 units high.
    rect->anchorMin = {span.x, edge};
    rect->anchorMax = {span.y, edge};
    // The pivot follows the edge so that the strip stays on the screen: at the top (1) it hangs
    // down from the edge, at the bottom (0) it rises from it, and in the middle (0.5) it is
    // centred.
    rect->pivot = {0.5f, edge};
    rect->sizeDelta = {0, DesktopBannerStrip::Height};
    rect->anchoredPosition = {};
}

}  // namespace

DesktopBannerStrip::DesktopBannerStrip(const std::string& adUnitId, MediationBannerPosition position) {
    engine::GameObject* banner = engine::GameObject::Create("Banner (desktop) " + adUnitId);
    banner->AddComponent<engine::RectTransform>();
    banner->AddComponent<engine::Canvas>()->sortingOrder = SortingOrder;
    banner->KeepAcrossSceneLoads();
    root = banner;

    engine::GameObject* face = engine::GameObject::Create("Strip", banner);
    face->AddComponent<engine::RectTransform>();
    face->AddComponent<engine::Image>()->color = engine::Color(0.95f, 0.85f, 0.3f, 1.0f);
    Place(*face, position);
    strip = face;
    engine::GameObject* label = engine::GameObject::Create("Label", face);
    label->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Banner advert";
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    text->raycastTarget = false;
    banner->SetActive(false);
}

DesktopBannerStrip::~DesktopBannerStrip() {
    if (engine::GameObject* shown = root.Get()) engine::Destroy(shown);
}

void DesktopBannerStrip::SetShown(bool shown) {
    if (engine::GameObject* banner = root.Get()) banner->SetActive(shown);
}

bool DesktopBannerStrip::IsShown() const {
    engine::GameObject* banner = root.Get();
    // Reads the object's own flag instead of keeping a copy that could disagree with it.
    return banner && banner->ActiveSelf();
}

void DesktopBannerStrip::Move(MediationBannerPosition position) {
    if (engine::GameObject* face = strip.Get()) Place(*face, position);
}

}  // namespace platform::adverts
