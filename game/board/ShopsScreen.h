#pragma once
// The shops screen: a row per shop, the selected shop in detail (its income when unlocked, its
// price when not), unlocking a shop by paying for it, entering another shop, and taking back the
// runes a shop keeps. It shows itself again once a second while open.

#include <vector>

#include "game/board/ShopSelection.h"
#include "game/screens/UIScreen.h"

namespace engine {
class Text;
}
class ShopListing;

class ShopsScreen : public UIScreen {
    VORN_CLASS(ShopsScreen, UIScreen)

public:
    // Shows shop `newSelection` in detail and every row's state.
    void Setup(int newSelection);
    void OpenOnCurrent();
    // Pays, unlocks and stores both in one save, then enters the shop; nothing unless the
    // selected shop is unlockable, still locked and affordable.
    void Unlock();
    void EnterShop();
    void RecoverRunes(int index);
    void ConfirmRecover();

    int SelectedShop() const { return selectedShop; }

    std::vector<ShopSelection> shopSelections;  // one per shop, in shop order
    engine::Text* shopTitle = nullptr;
    engine::Text* costEarnings = nullptr;
    engine::Text* perSecond = nullptr;
    engine::GameObject* earningText = nullptr;
    engine::GameObject* inShopText = nullptr;
    engine::Button* enterShop = nullptr;
    engine::Button* unlock = nullptr;
    UIScreen* recoverRuneScreen = nullptr;

protected:
    void Update() override;

private:
    void SetupRows(const ShopListing& board);
    void ShowUnlocked(const ShopListing& board);
    void ShowLocked(const ShopListing& board);
    void Highlight(int index, bool on);
    bool CanUnlock(const ShopListing& board) const;

    int selectedShop = 0;
    int selectedRuneShop = 0;
    float nextRefreshCountdown = 1;
};
