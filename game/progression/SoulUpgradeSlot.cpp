/*
 * Draws one shop row and passes its purchase on to the shop. Setup fills in the title and the shop
 * once, then uses Refresh for the parts that change with level and balance.
 */
#include "game/progression/SoulUpgradeSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/SoulGemTexts.h"

namespace {

// Labels are optional scene data; a missing one is skipped.
void Show(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void SoulUpgradeSlot::Setup(int currentLevel, double price, const std::string& titleText,
                            const std::string& descriptionText, SoulGemShop* shop, double soulGems, bool isMax) {
    Show(title, titleText);
    shopRef = shop;
    Refresh(currentLevel, price, descriptionText, soulGems, isMax);
}

void SoulUpgradeSlot::Refresh(int currentLevel, double price, const std::string& descriptionText, double soulGems,
                              bool isMax) {
    // At the maximum the price may be infinity, so a text takes its place.
    Show(cost, isMax ? SoulGemTexts::Localised("w_max") : CurrencyController::FormatToString(price));
    Show(description, descriptionText);
    Show(level, std::to_string(currentLevel));
    if (buyButton) buyButton->interactable = !isMax && price <= soulGems;
}

void SoulUpgradeSlot::Buy() {
    // Before Setup there is no shop and the press does nothing. Upgrade checks the price itself
    // and redraws this row.
    if (shopRef) shopRef->Upgrade(type);
}
