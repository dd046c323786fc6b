#include <iterator>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/MergeManager.h"
#include "game/board/Pulsar.h"
#include "game/scene/GameSceneLayout.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIScreen.h"

namespace {

using engine::Vector2;

// In the canvas's reference pixels (1080 x 1920), measured from the top edge.
constexpr float HudMargin = 40.0f;
constexpr float UiGap = 6.0f;
constexpr Vector2 AmountSize{480.0f, 100.0f};
// An amount's icon stands at the screen's edge and its text beside it.
constexpr float IconSide = 100.0f;
constexpr float IconGap = 12.0f;
// The forge's caption, over the forge tile in the board's space: canvas units scaled down to
// world units, so its text size stays a whole number.
constexpr Vector2 CaptionSize{300.0f, 40.0f};
constexpr float CaptionScale = GameSceneLayout::TileSize / 250.0f;
constexpr int AmountFontSize = 64;
constexpr int IncomeFontSize = 40;
// The HUD's buttons in a bar along the bottom edge, below the board; a button's text stands
// above it when it is not its own.
constexpr const char* BarButtons[] = {"ForgeUpgradesButton", "PrestigeButton", "AchievementsButton", "QuickMerge",
                                      "IncomeStyle"};
constexpr float BarHeight = 150.0f;
// The screens' buttons in a row under the amounts and the income, left of the column of bonus
// buttons down the right edge.
constexpr const char* TopButtons[] = {"ShopsButton", "VaultButton", "RunesButton"};
constexpr float TopRowTop = 250.0f;
constexpr float TopRowHeight = 100.0f;
constexpr float TopRowWidth = 780.0f;
constexpr float BarTextHeight = 60.0f;

// Pins an element by its `corner` (0..1 per axis) to the same corner of the screen.
engine::RectTransform* Pin(engine::GameObject* object, Vector2 corner, Vector2 size, Vector2 offset) {
    if (!object) return nullptr;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = corner;
    rect->sizeDelta = size;
    rect->anchoredPosition = offset;
    return rect;
}

void PlaceText(engine::GameObject* object, Vector2 corner, Vector2 offset, int fontSize, engine::TextAnchor alignment) {
    if (!Pin(object, corner, AmountSize, offset)) return;
    if (auto* text = object->GetComponent<engine::Text>()) {
        text->fontSize = fontSize;
        text->alignment = alignment;
    }
}

// The forge display takes taps through a button over it, in the board's own space.
void BuildForgeButton(MergeManager& board) {
    engine::GameObject* forge = engine::GameObject::Create("ForgeButton");
    forge->AddComponent<engine::RectTransform>()->sizeDelta = {GameSceneLayout::TileSize, GameSceneLayout::TileSize};
    forge->GetTransform()->SetPosition(GameSceneLayout::ForgePosition() + engine::Vector3(0, 0, -0.2f));
    forge->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    auto* image = forge->AddComponent<engine::Image>();
    image->color = engine::Color::Clear();
    auto* button = forge->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.Subscribe([&board] { board.AccelerateForge(); }).Release();
    board.forgeButton = forge->AddComponent<engine::Animator>();
}

// What the forge tile is, just above it.
void PlaceForgeCaption(engine::GameObject& boardObject) {
    engine::GameObject* caption = boardObject.Find("ForgeCaption");
    if (!caption) return;
    auto* rect = caption->GetComponent<engine::RectTransform>();
    if (!rect) rect = caption->AddComponent<engine::RectTransform>();
    rect->sizeDelta = CaptionSize;
    const float above = (GameSceneLayout::TileSize + CaptionSize.y * CaptionScale) * 0.5f + UiGap * CaptionScale;
    caption->GetTransform()->SetPosition(GameSceneLayout::ForgePosition() + engine::Vector3(0, above, 0));
    caption->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1) * CaptionScale);
    caption->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    if (auto* text = caption->GetComponent<engine::Text>()) {
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->fontSize = static_cast<int>(CaptionSize.y * 0.8f);
        text->raycastTarget = false;  // a caption: the forge's button takes the taps
    }
}

// The countdown stands in the board's own space, so the game camera keeps it between the forge
// and the first row whatever the window's shape.
void PlaceCountdown(engine::Slider& countdown) {
    engine::GameObject* object = countdown.GetGameObject();
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {GameSceneLayout::CountdownWidth, GameSceneLayout::CountdownHeight};
    object->GetTransform()->SetPosition(GameSceneLayout::CountdownPosition());
    object->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
}

void LayOutButtonBar(engine::GameObject& canvas) {
    constexpr float count = static_cast<float>(std::size(BarButtons));
    for (std::size_t i = 0; i < std::size(BarButtons); ++i) {
        engine::GameObject* button = canvas.Find(BarButtons[i]);
        if (!button) continue;
        auto* rect = button->GetComponent<engine::RectTransform>();
        if (!rect) rect = button->AddComponent<engine::RectTransform>();
        rect->anchorMin = {static_cast<float>(i) / count, 0};
        rect->anchorMax = {static_cast<float>(i + 1) / count, 0};
        rect->pivot = {0.5f, 0};
        rect->sizeDelta = {-2 * UiGap, BarHeight};
        rect->anchoredPosition = {0, HudMargin};
        uilayout::GiveFace(*button);
        uilayout::LayOutRow(*button);
    }
}

void LayOutTopRow(engine::GameObject& canvas) {
    constexpr float count = static_cast<float>(std::size(TopButtons));
    constexpr float cell = (TopRowWidth - HudMargin) / count;
    for (std::size_t i = 0; i < std::size(TopButtons); ++i) {
        engine::GameObject* button = canvas.Find(TopButtons[i]);
        if (!button) continue;
        const float left = HudMargin + static_cast<float>(i) * cell;
        uilayout::Place(*button, {0, 1}, {0, 1}, {left + UiGap, -TopRowTop - TopRowHeight},
                        {left + cell - UiGap, -TopRowTop});
    }
}

void PlaceQuickMergeText(engine::GameObject& canvas) {
    engine::GameObject* text = canvas.Find("QuickMergeText");
    if (!text) return;
    Pin(text, {0.5f, 0}, {1000.0f, BarTextHeight}, {0, HudMargin + BarHeight + UiGap});
    text->GetComponent<engine::Text>()->alignment = engine::TextAnchor::MiddleCenter;
    text->GetComponent<engine::Text>()->fontSize = IncomeFontSize;
}

// Every modal screen, on whichever canvas it stands.
void LayOutModalScreens() {
    for (UIScreen* screen : engine::FindObjectsOfType<UIScreen>(true)) uilayout::LayOutPanel(*screen->GetGameObject());
}

// Last of what the canvas holds now, so that it dims every HUD part; an opened screen moves
// after it.
void PutBackingOverHud(engine::GameObject& canvas) {
    if (auto* manager = canvas.GetComponent<UIManager>(); manager && manager->panelBacking)
        manager->panelBacking->GetGameObject()->SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

}  // namespace

void LayOutScreen(GameSceneParts& parts) {
    engine::GameObject* canvas = parts.canvas;
    if (!canvas->GetComponent<engine::RectTransform>()) canvas->AddComponent<engine::RectTransform>();
    constexpr float besideIcon = HudMargin + IconSide + IconGap;
    Pin(canvas->Find("GoldIcon"), {0, 1}, {IconSide, IconSide}, {HudMargin, -HudMargin});
    Pin(canvas->Find("GemsIcon"), {1, 1}, {IconSide, IconSide}, {-HudMargin, -HudMargin});
    PlaceText(canvas->Find("GoldText"), {0, 1}, {besideIcon, -HudMargin}, AmountFontSize,
              engine::TextAnchor::MiddleLeft);
    PlaceText(canvas->Find("GemsText"), {1, 1}, {-besideIcon, -HudMargin}, AmountFontSize,
              engine::TextAnchor::MiddleRight);
    LayOutButtonBar(*canvas);
    LayOutTopRow(*canvas);
    PlaceQuickMergeText(*canvas);
    LayOutModalScreens();
    PutBackingOverHud(*canvas);
    if (!parts.board) return;
    MergeManager& board = *parts.board;
    if (board.incomeDisplay)
        PlaceText(board.incomeDisplay->GetGameObject(), {0, 1}, {HudMargin, -HudMargin - AmountSize.y}, IncomeFontSize,
                  engine::TextAnchor::MiddleLeft);
    if (board.countdownSlider) PlaceCountdown(*board.countdownSlider);
    PlaceForgeCaption(*board.GetGameObject());
    BuildForgeButton(board);
}
