/*
 * Draws one achievement row from values its controller hands over and sends the button press back
 * by id. Setup must run before Claim has an effect, because it stores the controller and the id;
 * the figures shown are a snapshot that changes only with the next Setup.
 */
#include "game/progression/AchievementSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/AchievementController.h"

void AchievementSlot::Setup(const std::string& descriptionText, int currentLevel, double currentValue, double maxValue,
                            int rewardValue, const std::string& id, AchievementController* owner, bool isMax) {
    ID = id;
    controller = owner;
    description->text = descriptionText;
    // With level 2 the stars at index 0 and 1 light up; a level above the star count lights them
    // all.
    for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < currentLevel);
    if (isMax)
        ShowMax(currentValue);
    else
        ShowNext(currentValue, maxValue, rewardValue);
}

void AchievementSlot::ShowMax(double currentValue) {
    current->text = CurrencyController::FormatToString(currentValue);
    reward->text = "MAX";
    reward->color = activeColor;
    claimButton->interactable = false;
}

void AchievementSlot::ShowNext(double currentValue, double maxValue, int rewardValue) {
    // Equality counts as reached, as in Achievement::GetHasEnoughForNext: 100 of 100 enables the
    // button.
    const bool reached = currentValue >= maxValue;
    current->text =
        CurrencyController::FormatToString(currentValue) + "/" + CurrencyController::FormatToString(maxValue);
    reward->text = CurrencyController::FormatToString(rewardValue);
    reward->color = reached ? activeColor : NotReachedColor;
    claimButton->interactable = reached;
}

void AchievementSlot::Claim() {
    if (controller) controller->Claim(ID);
}
