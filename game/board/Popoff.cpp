#include "game/board/Popoff.h"

#include "engine/ui/Text.h"
#include "game/board/CurrencyController.h"

void Popoff::Show(double amount, engine::Vector3 /*worldPos*/) {
    ++shown;
    lastAmount = amount;
    if (popoffText) popoffText->text = CurrencyController::FormatToString(amount);
}
