// The vault, its bonus and the gifts: the in-game notifications they raise, the vault's screen
// with its HUD button, the bonus's screen and the gift screen. The vault and gift services stand
// beside the board's other services (GameSceneMerging.cpp); this fills their parts. The vault's
// base cap comes from Tuning/Vault.json and the gifts from Tuning/Gifts.json; a refused table
// keeps the cap's default or offers no gift.
#include <functional>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/general/ObjectFinder.h"
#include "game/progression/GiftManager.h"
#include "game/progression/GiftTuning.h"
#include "game/progression/Vault.h"
#include "game/progression/VaultBonus.h"
#include "game/progression/VaultTuning.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"
#include "game/screens/InGameNotifications.h"
#include "game/screens/UIScreen.h"

namespace {

// At the screen's top left, below the gold amount (40 px from the top, 100 px tall), in the
// canvas's reference pixels; the centre and the right side hold other features' buttons.
constexpr engine::Vector2 VaultButtonSize{300, 110};
constexpr engine::Vector2 VaultButtonOffset{40, -180};

engine::Text* AddText(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

// A method of a scene component for a button; nothing once the component is gone.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    return [target = engine::WeakRef<T>(target), method] {
        if (T* live = target.Get()) (live->*method)();
    };
}

engine::Button* AddButton(const char* name, engine::GameObject* parent, const char* labelKey,
                          std::function<void()> press) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.Add(std::move(press));
    LocalisedLabel("Label", object, labelKey);
    return button;
}

UIScreen* AddScreen(const char* name, engine::GameObject& canvas, const char* titleKey) {
    UIScreen* screen = ScreenObject(name, &canvas)->AddComponent<UIScreen>();
    LocalisedLabel("Title", screen->GetGameObject(), titleKey);
    return screen;
}

void AddCloseButton(UIScreen& screen) {
    AddButton("Close", screen.GetGameObject(), "vault_close", Call(&screen, &UIScreen::Close));
}

void BuildOpenButton(engine::GameObject& canvas, UIScreen& screen) {
    engine::Button* button = AddButton("VaultButton", &canvas, "vault_title", Call(&screen, &UIScreen::Open));
    auto* rect = button->GetGameObject()->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = VaultButtonSize;
    rect->anchoredPosition = VaultButtonOffset;
    uilayout::GiveFace(*button->GetGameObject());
    uilayout::LayOutRow(*button->GetGameObject());
}

void BuildVaultScreen(Vault& vault, engine::GameObject& canvas) {
    if (const std::optional<int> cap = VaultTuning::LoadMaxDailyGems()) vault.maxDailyGems = *cap;
    UIScreen* screen = AddScreen("VaultScreen", canvas, "vault_title");
    engine::GameObject* panel = screen->GetGameObject();
    engine::GameObject* daily = engine::GameObject::Create("Daily", panel);
    LocalisedLabel("Label", daily, "vault_daily");
    vault.dailyGems = AddText("DailyGems", daily);
    vault.dailyGemsSlider = engine::GameObject::Create("DailySlider", panel)->AddComponent<engine::Slider>();
    engine::GameObject* stored = engine::GameObject::Create("InVault", panel);
    LocalisedLabel("Label", stored, "vault_inVault");
    vault.vaultGems = AddText("VaultGems", stored);
    vault.needsFifty = LocalisedLabel("NeedsThirty", panel, "vault_needs30");
    engine::GameObject* claims = engine::GameObject::Create("Claims", panel);
    vault.claimAll = AddButton("ClaimAll", claims, "vault_claimAll", Call(&vault, &Vault::ClaimGems));
    vault.claimTen = AddButton("ClaimTen", claims, "vault_claimTen", Call(&vault, &Vault::ClaimTen));
    vault.claimTenCount = AddText("Count", vault.claimTen->GetGameObject());
    AddCloseButton(*screen);
    BuildOpenButton(canvas, *screen);
}

void BuildBonusScreen(engine::GameObject& canvas) {
    auto* bonus = engine::GameObject::Create("VaultBonus")->AddComponent<VaultBonus>();
    bonus->screen = AddScreen("VaultBonusScreen", canvas, "vault_bonus_title");
    engine::GameObject* amounts = engine::GameObject::Create("Amounts", bonus->screen->GetGameObject());
    bonus->beforeText = AddText("Before", amounts);
    bonus->afterText = AddText("After", amounts);
    AddButton("Double", bonus->screen->GetGameObject(), "vault_bonus_watch", Call(bonus, &VaultBonus::Double));
    AddCloseButton(*bonus->screen);
}

void BuildGiftScreen(GiftManager& gifts, engine::GameObject& canvas) {
    gifts.gifts = GiftTuning::Load();
    gifts.giftScreen = AddScreen("GiftScreen", canvas, "gift_title");
    engine::GameObject* panel = gifts.giftScreen->GetGameObject();
    engine::GameObject* standard = engine::GameObject::Create("Standard", panel);
    gifts.standardText = AddText("Text", standard);
    AddButton("Claim", standard, "gift_claim", Call(&gifts, &GiftManager::ClaimStandard));
    gifts.hideAdOnly = {standard};
    engine::GameObject* boost = engine::GameObject::Create("Boost", panel);
    gifts.boostText = AddText("Text", boost);
    gifts.watchAdButton = AddButton("Watch", boost, "gift_watch", Call(&gifts, &GiftManager::ClaimBoost));
}

}  // namespace

void BuildVault(GameSceneParts& parts) {
    engine::GameObject& canvas = *parts.canvas;
    engine::GameObject::Create("InGameNotifications")->AddComponent<InGameNotifications>();
    if (Vault* vault = ObjectFinder::FindObjectOfType<Vault>()) BuildVaultScreen(*vault, canvas);
    BuildBonusScreen(canvas);
    if (GiftManager* gifts = ObjectFinder::FindObjectOfType<GiftManager>()) BuildGiftScreen(*gifts, canvas);
}
