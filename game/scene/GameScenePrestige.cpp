// The prestige screens: the prestige screen with its confirmation, overlay and particles, the
// soul-gem shop with one row per upgrade, and the HUD button that opens the prestige screen.
// Built before the board: the shop gives the board its offline values at start, and the
// board's first offline return needs them.
#include <functional>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/EnumNames.h"
#include "game/localisation/LocaliseText.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/SoulGemShopItems.h"
#include "game/progression/SoulUpgradeSlot.h"
#include "game/scene/GameSceneParts.h"

namespace {

// Starts inactive and, unlike ScreenObject, gets no animation controller, so whoever holds the
// pointer has to switch the object on itself.
engine::GameObject* Hidden(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

// The text starts empty. The caller keeps the returned pointer in a component's field, because
// nothing here fills it from a localisation key.
engine::Text* Label(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

// Has the same name and parameters as the function in GameSceneParts.h and hides it for calls
// inside this namespace. A call from outside the namespace would be ambiguous between the two.
void LocalisedLabel(const char* name, engine::GameObject* parent, const char* key) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::Text>();
    object->AddComponent<LocaliseText>()->id = key;
}

// An amount beside the caption that says what it counts, the two side by side in a row.
engine::Text* CaptionedAmount(const std::string& name, engine::GameObject* parent, const char* captionKey) {
    // For the name "CurrentSoulGems" the row is "CurrentSoulGemsRow", with the children "Caption"
    // and then "CurrentSoulGems". Only the amount is returned; the caption needs no later change
    // from the menu.
    engine::GameObject* row = engine::GameObject::Create(name + "Row", parent);
    LocalisedLabel("Caption", row, captionKey);
    return Label(name, row);
}

// A null labelKey leaves the button without a text child. The returned pointer matters only to
// callers that store it in the menu or a row.
engine::Button* Button(const std::string& name, engine::GameObject* parent, std::function<void()> onClick,
                       const char* labelKey = nullptr) {
    auto* button = engine::GameObject::Create(name, parent)->AddComponent<engine::Button>();
    button->onClick.Add(std::move(onClick));
    if (labelKey) LocalisedLabel("Label", button->GetGameObject(), labelKey);
    return button;
}

// Fills the menu's confirmation fields and returns the screen for the caller to store. The
// handlers capture the menu component itself, not this function's frame, so they stay valid for as
// long as the component lives.
UIScreen* Confirmation(SoulGemMenu& menu, engine::GameObject* parent) {
    engine::GameObject* object = ScreenObject("ResetConfirm", parent);
    auto* confirm = object->AddComponent<UIScreen>();
    menu.areYouSureText = Label("AreYouSureText", object);
    menu.leaveRunesToggle = engine::GameObject::Create("LeaveRunes", object)->AddComponent<engine::Toggle>();
    menu.leaveRunesToggle->onValueChanged.Add([&menu](bool value) { menu.ToggleLeaveRunes(value); });
    LocalisedLabel("LeaveRunesLabel", menu.leaveRunesToggle->GetGameObject(), "soul_keepRunes");
    Button(
        "ConfirmButton", object, [&menu] { menu.KickOffReset(); }, "soul_reset");
    Button(
        "CancelButton", object, [&menu] { menu.ClosePopup(); }, "store_close");
    return confirm;
}

// Builds what the shop later hooks into, so it has to run before ShopScreen.
SoulGemMenu* PrestigeScreen(engine::GameObject& canvas) {
    engine::GameObject* object = ScreenObject("SoulGemMenu", &canvas);
    auto* menu = object->AddComponent<SoulGemMenu>();
    menu->currentSoulGems = CaptionedAmount("CurrentSoulGems", object, "soul_held");
    menu->resetSoulGems = CaptionedAmount("ResetSoulGems", object, "soul_gain");
    menu->resetButton = Button(
        "ResetButton", object, [menu] { menu->OpenPopup(); }, "soul_reset");
    menu->meetRequirement = engine::GameObject::Create("MeetRequirement", object);
    LocalisedLabel("RequirementLabel", menu->meetRequirement, "soul_requirement");
    // Only an object with a label for now: its click must open the shop, which does not exist yet,
    // so ShopScreen adds the Button component.
    menu->upgradesButton = engine::GameObject::Create("UpgradesButton", object);
    LocalisedLabel("Label", menu->upgradesButton, "upgrade_title");
    Button(
        "CloseButton", object, [menu] { menu->Close(); }, "store_close");
    // The confirmation, the overlay and the particles are children of the canvas, not of the
    // prestige screen, so hiding that screen does not hide them. The boost text is a child of the
    // overlay and shows only with it.
    menu->areYouSure = Confirmation(*menu, &canvas);
    menu->resetOverlay = Hidden("ResetOverlay", &canvas);
    menu->soulGemBoostText = Label("SoulGemBoost", menu->resetOverlay);
    menu->particles = Hidden("ResetParticles", &canvas);
    menu->particles->AddComponent<engine::ParticleSystem>();
    // LayOutScreen finds this button by its name to place it in the bottom bar; under another name
    // it would be skipped there without an error.
    Button(
        "PrestigeButton", &canvas, [menu] { menu->Open(); }, "soul_title");
    return menu;
}

// Each row carries its own upgrade type, and its buy button calls Buy on that same row, so the
// shop needs no index to tell the rows apart.
SoulUpgradeSlot* Row(SoulUpgrade type, engine::GameObject* parent) {
    engine::GameObject* object =
        engine::GameObject::Create("Row " + std::string(EnumName(SoulUpgradeNames, type)), parent);
    auto* row = object->AddComponent<SoulUpgradeSlot>();
    row->type = type;
    row->title = Label("Title", object);
    row->description = Label("Description", object);
    row->cost = Label("Cost", object);
    row->level = Label("Level", object);
    row->buyButton = Button(
        "BuyButton", object, [row] { row->Buy(); }, "store_buy");
    return row;
}

// The shop component stands on an object of its own that is active from creation; only the
// separate screen object is hidden until opened.
void ShopScreen(engine::GameObject& canvas, SoulGemMenu* menu, std::vector<SoulShopItem> items) {
    auto* shop = engine::GameObject::Create("SoulGemShop", &canvas)->AddComponent<SoulGemShop>();
    shop->soulShopItems = std::move(items);
    shop->mainMenu = menu;
    engine::GameObject* screen = ScreenObject("SoulGemShopScreen", &canvas);
    shop->menu = screen->AddComponent<UIScreen>();
    shop->currentGemText = Label("SoulGems", screen);
    // The rows are created in the order of this list. An upgrade added to the enum gets no row
    // until it is added here too.
    for (SoulUpgrade type : {SoulUpgrade::AutoMerge, SoulUpgrade::OfflineEarnings, SoulUpgrade::OfflineForge})
        shop->soulUpgradeSlots.push_back(Row(type, screen));
    Button(
        "CloseButton", screen, [shop] { shop->Close(); }, "store_close");
    // Completes the button PrestigeScreen left without a click. The pointer is used unchecked, so
    // the menu must come from PrestigeScreen.
    menu->upgradesButton->AddComponent<engine::Button>()->onClick.Add([shop] { shop->Open(); });
}

}  // namespace

void BuildPrestige(GameSceneParts& parts) {
    SoulGemMenu* menu = PrestigeScreen(*parts.canvas);
    ShopScreen(*parts.canvas, menu, SoulGemShopItems::Load());
}
