// Each narrow face of the board is the scene's board.
#include "game/board/BoardEarnings.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardShops.h"
#include "game/board/BoardTiles.h"
#include "game/board/ForgeSettings.h"
#include "game/board/MergeManager.h"
#include "game/board/OfflineSettings.h"
#include "game/board/TileBoard.h"

BoardEarnings* BoardEarnings::Find() { return MergeManager::Instance(); }
BoardMerges* BoardMerges::Find() { return MergeManager::Instance(); }
BoardShops* BoardShops::Find() { return MergeManager::Instance(); }
BoardTiles* BoardTiles::Find() { return MergeManager::Instance(); }
ForgeSettings* ForgeSettings::Find() { return MergeManager::Instance(); }
OfflineSettings* OfflineSettings::Find() { return MergeManager::Instance(); }
TileBoard* TileBoard::Find() { return MergeManager::Instance(); }
