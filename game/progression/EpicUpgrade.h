#pragma once
// One item of the gem store. Its amount texts ("2hrs", "5000", "Forever") are read by
// EpicUpgradeController::ParseInput; buying raises OnPurchase, which the scene wires to the
// grant.

#include <string>

#include "engine/core/Event.h"
#include "game/board/wallet/Currency.h"

struct EpicUpgradeDefinition {
    std::string id;  // the item's key and its analytics sink id
    double gemCost = 0;
    std::string description;         // localisation key
    bool formatDescription = false;  // the description has one placeholder, filled from `format`
    std::string format;
    bool displayCurrency = false;  // show an amount line
    std::string amount;
    Currency currencyType = Currency::Gold;  // Gems shows the gem icon, anything else the gold icon
};

struct EpicUpgrade : EpicUpgradeDefinition {
    explicit EpicUpgrade(EpicUpgradeDefinition definition) : EpicUpgradeDefinition(std::move(definition)) {}

    engine::Event<> OnPurchase;

    void Purchase() const { OnPurchase.Invoke(); }
};
