/*
 * Changes the wallet's gem balance and reports each change made here as a resource event. The
 * static calls look the wallet up anew and hold no balance of their own; a report follows only
 * after the wallet was changed. AddCustomGems resolves an id through the dictionary built in Awake
 * and then takes the AddGems path.
 */
#include "game/board/wallet/GemManager.h"

#include "engine/core/Log.h"
#include "framework/analytics/ResourceEvents.h"
#include "game/board/wallet/CurrencyController.h"

namespace {

using Vorn::Analytics::ResourceEvents;
using Vorn::Analytics::ResourceFlowType;

constexpr std::string_view kGems = "Gems";

CurrencyController* Wallet() {
    CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet) engine::Log::Error("[GemManager] No wallet in the scene: gems unchanged");
    return wallet;
}

}  // namespace

void GemManager::Awake() {
    // try_emplace leaves an existing id alone, which is what makes the first source count. The
    // dictionary holds copies, so later edits to customGemSources do not reach it.
    for (const CustomGemSource& source : customGemSources) sourceDictionary.try_emplace(source.uniqueId, source);
}

void GemManager::AddGems(float gems, std::string_view sourceId, std::string_view itemType) {
    if (gems <= 0) return;
    CurrencyController* wallet = Wallet();
    if (!wallet) return;
    wallet->AddCurrency(Currency::Gems, gems);
    ReportGemsAdded(gems, sourceId, itemType);
}

bool GemManager::SpendGems(float gems, std::string_view sinkId, std::string_view itemType) {
    CurrencyController* wallet = Wallet();
    // A missing wallet gives the same false as too few gems. An exact match is enough: 25 gems pay
    // a price of 25 and leave 0.
    if (!wallet || wallet->currentGems < gems) return false;
    wallet->AddCurrency(Currency::Gems, -gems);
    // The event takes the item type before the id, the reverse of this method's own parameters.
    ResourceEvents::Add(ResourceFlowType::Sink, kGems, gems, itemType, sinkId);
    return true;
}

void GemManager::ReportGemsAdded(float gems, std::string_view sourceId, std::string_view itemType) {
    ResourceEvents::Add(ResourceFlowType::Source, kGems, gems, itemType, sourceId);
}

double GemManager::CurrentGems() {
    // Bypasses Wallet(), so merely reading the balance without a wallet gives 0 and logs no error.
    CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->currentGems : 0;
}

void GemManager::AddCustomGems(std::string_view id) {
    auto found = sourceDictionary.find(id);
    if (found == sourceDictionary.end()) return;
    const CustomGemSource& source = found->second;
    AddGems(source.quantity, source.sourceId, source.itemType);
}
