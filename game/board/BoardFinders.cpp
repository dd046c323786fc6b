// Each narrow face of the board is the scene's board.
#include "game/board/BoardBoosts.h"
#include "game/board/BoardEarnings.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardShops.h"
#include "game/board/BoardSlots.h"
#include "game/board/BoardTiles.h"
#include "game/board/ForgeSettings.h"
#include "game/board/MergeManager.h"
#include "game/board/OfflineSettings.h"
#include "game/board/ShopListing.h"
#include "game/board/TileBoard.h"

// Every finder returns the same object, converted to the base class its caller asked for. The
// conversion needs the full MergeManager definition, which is why the finders stand together here
// and the headers of the faces do without it. A null instance stays null through the conversion,
// so callers have to test the result.
BoardBoosts* BoardBoosts::Find() { return MergeManager::Instance(); }
BoardEarnings* BoardEarnings::Find() { return MergeManager::Instance(); }
BoardMerges* BoardMerges::Find() { return MergeManager::Instance(); }
BoardShops* BoardShops::Find() { return MergeManager::Instance(); }
BoardSlots* BoardSlots::Find() { return MergeManager::Instance(); }
BoardTiles* BoardTiles::Find() { return MergeManager::Instance(); }
ForgeSettings* ForgeSettings::Find() { return MergeManager::Instance(); }
OfflineSettings* OfflineSettings::Find() { return MergeManager::Instance(); }
ShopListing* ShopListing::Find() { return MergeManager::Instance(); }
TileBoard* TileBoard::Find() { return MergeManager::Instance(); }
