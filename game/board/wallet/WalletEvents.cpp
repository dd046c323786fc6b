/*
 * Keeps one set of wallet events in each runtime's state.
 */
#include "game/board/wallet/WalletEvents.h"

#include "engine/core/Runtime.h"

WalletEvents& WalletEvents::Current() { return engine::Runtime::Current().State<WalletEvents>(); }
