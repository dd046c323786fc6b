/*
 * Gives access to the scene's board and to the earnings of the shops not on show.
 */
#include "game/board/MergeManager.h"

#include "engine/core/Runtime.h"
#include "game/board/SceneInstance.h"

namespace {

struct MergeManagerOptions {
    bool useScientific = false;
};

}  // namespace

MergeManager* MergeManager::Instance() { return SceneInstance<MergeManager>::Get(); }

bool& MergeManager::useScientific() { return engine::Runtime::Current().State<MergeManagerOptions>().useScientific; }

// At 50 gold a second, 60 seconds give 3000; the current board's income is not added here.
double MergeManager::GetTotalEarnings(double seconds) const { return goldFromOtherShops * seconds; }
