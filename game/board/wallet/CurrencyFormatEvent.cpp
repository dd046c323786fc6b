/*
 * Passes a number through the wallet's formatter and raises onValueSet with the text.
 */
#include "game/board/wallet/CurrencyFormatEvent.h"

#include "game/board/wallet/CurrencyController.h"

namespace Game::Economy {

void CurrencyFormatEvent::SetValue(double value) { onValueSet.Invoke(CurrencyController::FormatToString(value)); }

}  // namespace Game::Economy
