/*
 * Builds the loading screen's object tree in code: a root with canvas and LoadingScreen, an
 * overlay under it, and the image and message under the overlay. BuildLoadingScreen wires the
 * parts into the LoadingScreen's pointers, which its Display relies on.
 */
#include "framework/ui/LoadingScreenTemplate.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/LoadingScreen.h"

namespace Vorn::UI {

namespace {

constexpr int kMessageFontSize = 48;
constexpr float kImageSize = 160;
constexpr float kMessageHeight = 120;
// Measured from the overlay's centre, negative being down. With both rectangles pivoted at their
// middle, the image spans 80 to -80 and the message -100 to -220, which leaves 20 units between
// them.
constexpr float kMessageBelowCentre = -160;

engine::GameObject* Child(const char* name, engine::GameObject& parent) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->AddComponent<engine::RectTransform>();
    return object;
}

// Dims everything under it and takes the taps meant for it.
engine::GameObject* Overlay(engine::GameObject& root) {
    engine::GameObject* overlay = Child("Screen", root);
    overlay->GetComponent<engine::RectTransform>()->StretchToParent();
    auto* backing = overlay->AddComponent<engine::Image>();
    backing->color = engine::Color(0, 0, 0, 0.8f);
    // Starts hidden; LoadingScreen::OnDisplay switches this same object on, and the image and
    // message follow as its children.
    overlay->SetActive(false);
    return overlay;
}

engine::Text* MessageLabel(engine::GameObject& overlay) {
    engine::GameObject* object = Child("Message", overlay);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // The anchors span the parent's full width, so a sizeDelta of 0 in x means exactly that width;
    // in y they coincide, so the height is kMessageHeight itself.
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 0.5f};
    rect->sizeDelta = {0, kMessageHeight};
    rect->anchoredPosition = {0, kMessageBelowCentre};
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = kMessageFontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Leaves taps on the label to the overlay's backing image.
    text->raycastTarget = false;
    return text;
}

engine::Image* LoadingImage(engine::GameObject& overlay) {
    engine::GameObject* object = Child("LoadingImage", overlay);
    object->GetComponent<engine::RectTransform>()->sizeDelta = {kImageSize, kImageSize};
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

void BuildLoadingScreen(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = LoadingScreen::SortingOrder;
    auto* screen = root.AddComponent<LoadingScreen>();
    // The overlay must come first, as the image and the message are created as its children.
    screen->screenObject = Overlay(root);
    screen->loadingImage = LoadingImage(*screen->screenObject);
    screen->textLoadingMessage = MessageLabel(*screen->screenObject);
    screen->loadingAnimation = screen->loadingImage->GetGameObject()->AddComponent<engine::Animation>();
}

}  // namespace

engine::Template BuildLoadingScreenTemplate() { return {"LoadingScreen", BuildLoadingScreen}; }

}  // namespace Vorn::UI
