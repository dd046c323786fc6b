/*
 * Draws the selected shop and the state of the rows from ShopListing, and turns presses into calls
 * on the board and the wallet. Setup is the common redraw: the timer, OpenOnCurrent and
 * ConfirmRecover go through it, and it ends in ShowUnlocked or ShowLocked. The board and the
 * wallet are looked up at each use and may be missing, so nothing here keeps a pointer to them.
 */
#include "game/board/ShopsScreen.h"

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/ShopListing.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/Localised.h"
#include "game/save/SaveManager.h"

namespace {

// A widget the scene leaves unset is skipped, here and in the helpers below, which is how the
// optional parts of a row work.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

// Without a wallet the gold counts as 0, so a shop with a price can't be afforded.
double Gold() {
    const CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->GetCurrency(Currency::Gold) : 0;
}

}  // namespace

void ShopsScreen::Update() {
    if (!IsOpen()) return;
    nextRefreshCountdown -= engine::Time::DeltaTime();
    if (nextRefreshCountdown > 0) return;
    // Runs only while the screen is open; closed, the countdown stands still.
    nextRefreshCountdown = 1;
    Setup(selectedShop);
}

void ShopsScreen::Setup(int newSelection) {
    const ShopListing* board = ShopListing::Find();
    // Refused before selectedShop changes, so the shop shown so far stays selected and the index
    // used below is in range.
    if (!board || newSelection < 0 || newSelection >= static_cast<int>(board->GetForgeShops().size())) {
        engine::Log::Warning("ShopsScreen: no shop " + std::to_string(newSelection) + " to show");
        return;
    }
    if (newSelection != selectedShop) {
        // The old row has to go dark before selectedShop is overwritten, since nothing else
        // records which row is lit.
        Highlight(selectedShop, false);
        selectedShop = newSelection;
    }
    Highlight(selectedShop, true);
    SetupRows(*board);
    SetText(shopTitle, Localised::Text(board->GetForgeShops()[static_cast<std::size_t>(selectedShop)].displayName));
    // ShowLocked leaves inShopText alone and only disables enterShop, so without these two lines a
    // locked shop would keep what the shop shown before it had set.
    Show(enterShop, true);
    Show(inShopText, false);
    if (board->GetShopUnlocked(selectedShop))
        ShowUnlocked(*board);
    else
        ShowLocked(*board);
}

void ShopsScreen::Highlight(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(shopSelections.size()))
        Show(shopSelections[static_cast<std::size_t>(index)].highlight, on);
}

void ShopsScreen::SetupRows(const ShopListing& board) {
    // Stops at the shorter list, so rows and shops may differ in number.
    for (std::size_t i = 0; i < shopSelections.size() && i < board.GetForgeShops().size(); ++i) {
        const int index = static_cast<int>(i);
        const bool open = board.GetShopUnlocked(index) || board.GetShopUnlockable(index);
        const ShopSelection& row = shopSelections[i];
        Show(row.lockedOverlay, !open);
        SetInteractable(row.selection, open);
        Show(row.runeRecover, board.HasRunes(index));
        SetText(row.name, Localised::Text(board.GetForgeShops()[i].displayName));
    }
}

void ShopsScreen::ShowUnlocked(const ShopListing& board) {
    const bool current = selectedShop == board.CurrentShop();
    Show(earningText, true);
    // A stored income dates from when the shop was last left, so the current shop uses the live
    // figure instead. The global multiplier is applied to the stored one here: 40 per second with
    // a multiplier of 2 shows as 80.
    const double income = current ? board.GetLastConsolidatedIncome()
                                  : board.GetShopIncome(selectedShop) * board.GlobalIncomeMultiplier();
    SetText(costEarnings, CurrencyController::FormatToString(income));
    SetText(perSecond, Localised::Text("shops_perSec"));
    Show(unlock, false);
    SetInteractable(enterShop, !current);
    Show(enterShop, !current);
    Show(inShopText, current);
}

void ShopsScreen::ShowLocked(const ShopListing& board) {
    const double cost = board.GetCostToUnlock(selectedShop);
    Show(earningText, false);
    SetText(costEarnings, CurrencyController::FormatToString(cost));
    SetText(perSecond, Localised::Text("shops_toUnlock"));
    SetInteractable(enterShop, false);
    Show(unlock, board.GetShopUnlockable(selectedShop));
    // The button can be visible yet disabled while gold is short. Gold equal to the cost is
    // enough, as in CanUnlock.
    SetInteractable(unlock, Gold() >= cost);
}

void ShopsScreen::OpenOnCurrent() {
    Open();
    if (const ShopListing* board = ShopListing::Find()) Setup(board->CurrentShop());
}

// Asked again on the press, because the button's state can be up to a second old.
bool ShopsScreen::CanUnlock(const ShopListing& board) const {
    return board.GetShopUnlockable(selectedShop) && !board.GetShopUnlocked(selectedShop) &&
           board.GetCostToUnlock(selectedShop) <= Gold();
}

void ShopsScreen::Unlock() {
    ShopListing* board = ShopListing::Find();
    CurrencyController* wallet = CurrencyController::Instance();
    if (!board || !wallet || !CanUnlock(*board)) return;
    wallet->AddCurrency(Currency::Gold, -board->GetCostToUnlock(selectedShop));
    board->UnlockShop(selectedShop);
    // The gold paid and the shop it bought reach the stores in the same save.
    wallet->SaveCurrentCurrency(false);
    SaveManager::Save();
    // Comes after the save, so the purchase is already stored when the board starts to change
    // shops.
    board->Transition(selectedShop);
    Close();
}

void ShopsScreen::EnterShop() {
    if (ShopListing* board = ShopListing::Find()) board->Transition(selectedShop);
    Close();
}

// Only remembers the shop and asks for confirmation; the runes move in ConfirmRecover. The index
// is kept apart from selectedShop so that the shop shown in detail stays the same.
void ShopsScreen::RecoverRunes(int index) {
    selectedRuneShop = index;
    if (recoverRuneScreen) recoverRuneScreen->Open();
}

void ShopsScreen::ConfirmRecover() {
    if (recoverRuneScreen) recoverRuneScreen->Close();
    if (ShopListing* board = ShopListing::Find()) board->RemoveRunesFromShop(selectedRuneShop);
    // Asks HasRunes again for the rows now instead of at the next timed refresh.
    Setup(selectedShop);
}
