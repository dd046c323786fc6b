/*
 * Turns a number into the wallet's text and passes it to the listeners.
 */
#include "game/board/CurrencyFormatEvent.h"

#include "game/board/CurrencyController.h"

namespace Game::Economy {

void CurrencyFormatEvent::SetValue(double value) { onValueSet.Invoke(CurrencyController::FormatToString(value)); }

}  // namespace Game::Economy
