/*
 * Builds a full-screen advert out of UI objects and counts it down once a frame until it closes.
 * The constructor builds the objects, fills in the first texts and then subscribes to the frame
 * loop. From there each tick lowers the remaining time and, depending on the watch mode, may close
 * the panel by itself. The button and the tick end in the same Close, which reports the outcome
 * once. The objects are held by weak references, so each is looked up again before use.
 */
#include "platform/adverts/DesktopAdvertPanel.h"

#include <cmath>
#include <utility>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::adverts {

namespace {

engine::RectTransform* Stretched(engine::GameObject* object) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->StretchToParent();
    return rect;
}

// A box of `size` whose pivot sits at the parent's point `anchor`, moved by `offset`.
void PlaceAt(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Equal minimum and maximum anchors make `sizeDelta` the box's real size. With the pivot on
    // the same point, the close button at {1, 1} with offset {-40, -40} has its top right corner
    // 40 units in from the screen's top right corner.
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->anchoredPosition = offset;
}

engine::Text* AddLabel(engine::GameObject* object, const std::string& text, int fontSize) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // A label lets taps through, so the caption does not catch the press meant for the button
    // under it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

DesktopAdvertPanel::DesktopAdvertPanel(const std::string& title, double seconds, DesktopWatchMode watchMode,
                                       ClosedAction closed)
    : remaining(seconds), watchMode(watchMode), closed(std::move(closed)) {
    Build(title);
    ShowCountdown();
    // Subscribed last, so the first tick finds the texts built. Even Skip closes on a tick, so
    // `closed` is not called from inside the constructor.
    tick = engine::FrameLoop::UpdateHook().Subscribe([this] { Tick(); });
}

// The button outlives this panel until the end of the frame; its clicks must not reach it.
DesktopAdvertPanel::~DesktopAdvertPanel() {
    if (engine::Button* button = closeButton.Get()) button->onClick.Clear();
    if (engine::GameObject* shown = root.Get()) engine::Destroy(shown);
}

void DesktopAdvertPanel::Build(const std::string& title) {
    engine::GameObject* panel = engine::GameObject::Create("Advert (desktop)");
    panel->AddComponent<engine::RectTransform>();
    auto* canvas = panel->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SortingOrder;
    panel->KeepAcrossSceneLoads();
    root = panel;

    // The backdrop takes every tap that would reach the game under the advert.
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", panel);
    Stretched(backdrop);
    backdrop->AddComponent<engine::Image>()->color = engine::Color(0.08f, 0.08f, 0.12f, 1.0f);

    engine::GameObject* heading = engine::GameObject::Create("Title", panel);
    PlaceAt(heading, {0.5f, 0.5f}, {900, 160}, {0, 120});
    AddLabel(heading, title, 64);

    engine::GameObject* countdown = engine::GameObject::Create("Countdown", panel);
    PlaceAt(countdown, {0.5f, 0.5f}, {900, 120}, {0, -80});
    countdownText = AddLabel(countdown, "", 48);

    engine::GameObject* close = engine::GameObject::Create("Close", panel);
    PlaceAt(close, {1.0f, 1.0f}, {260, 120}, {-40, -40});
    close->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.3f, 0.35f, 1.0f);
    auto* button = close->AddComponent<engine::Button>();
    button->onClick.Add([this] { Close(); });
    closeButton = button;
    engine::GameObject* closeLabel = engine::GameObject::Create("Label", close);
    Stretched(closeLabel);
    buttonText = AddLabel(closeLabel, "", 40);
}

void DesktopAdvertPanel::Close() {
    if (!open) return;
    // Cleared first, so a second press, or a Close from within the callback, returns at once and
    // the outcome is not reported twice.
    open = false;
    tick.Reset();
    if (engine::GameObject* shown = root.Get()) engine::Destroy(shown);
    root.Reset();
    closed(CountdownEnded());
}

void DesktopAdvertPanel::Tick() {
    // Closes before any time is counted, so a panel made with a positive duration reports false
    // here.
    if (watchMode == DesktopWatchMode::Skip) {
        Close();
        return;
    }
    if (!CountdownEnded()) {
        // Unscaled time, so a paused or slowed game clock does not hold up the advert.
        remaining -= engine::Time::UnscaledDeltaTime();
        ShowCountdown();
    }
    // Checked after the subtraction, so the panel closes in the same tick that ends the countdown.
    if (watchMode == DesktopWatchMode::WatchToEnd && CountdownEnded()) Close();
}

void DesktopAdvertPanel::ShowCountdown() {
    // Rounded up: 4.2 seconds left reads "Ends in 5 s" and 0.3 still reads 1, so the text never
    // shows 0 before it changes.
    if (engine::Text* text = countdownText.Get())
        text->text = CountdownEnded() ? "Thanks for watching"
                                      : "Ends in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
    if (engine::Text* text = buttonText.Get()) text->text = CountdownEnded() ? "Close" : "Skip";
}

}  // namespace platform::adverts
