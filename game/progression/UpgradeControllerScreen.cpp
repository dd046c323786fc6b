// The upgrade screen: its five rows, the quick purchase and the two tabs (upgrades, gem store).
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/ForgeSettings.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/UpgradeController.h"
#include "game/save/PersistentSaveLoad.h"
#include "game/screens/AudioManager.h"

namespace {

// Scene references may be unset; such a part is skipped and the others still switch.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

// Buy ends here whether or not the purchase went through, so the rows must be rebuilt entirely
// from the current levels. Gold is read once, so that the five rows are judged against the same
// amount.
void UpgradeController::SetupScreen() {
    const double gold = Gold();
    if (ForgeSettings* board = ForgeSettings::Find()) board->ResetDisplayObject();
    for (Upgrade upgrade : AllUpgrades) {
        const int level = Level(upgrade);
        Row(upgrade).Setup(level, Cost(upgrade, level), gold, MaxLevel(upgrade));
    }
    double totalCost = 0;
    const bool affordable = CanAffordAny(totalCost);
    Show(quickPurchaseButton, affordable);
    // The text is written only while the button shows; a hidden button keeps its old amount.
    if (affordable && quickPurchaseCost) quickPurchaseCost->text = CurrencyController::FormatToString(totalCost);
}

// The chosen tab's button is disabled while the other is enabled, so the open tab cannot be
// pressed again. The gem display goes with the epic panel only.
void UpgradeController::SelectStandard() {
    AudioManager::Play("Click", 1.0f);
    Show(standardPanel, true);
    Show(epicPanel, false);
    Show(gemsDisplay, false);
    SetInteractable(standardButton, false);
    SetInteractable(epicButton, true);
    Show(standardMark, true);
    Show(epicMark, false);
}

// Mirrors SelectStandard and must switch the same seven parts, or both tabs could appear selected.
// The event is reported on each call.
void UpgradeController::SelectEpic() {
    PersistentSaveLoad::AttributionCustomEvent("gemStoreOpened", "");
    AudioManager::Play("Click", 1.0f);
    Show(epicPanel, true);
    Show(gemsDisplay, true);
    Show(standardPanel, false);
    SetInteractable(standardButton, true);
    SetInteractable(epicButton, false);
    Show(standardMark, false);
    Show(epicMark, true);
}
