/*
 * Keeps the finder function in the current runtime's state and asks it anew on each Find, so no
 * pointer to an inventory is held here.
 */
#include "game/board/RuneInventory.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace {

struct RuneInventoryFinder {
    std::function<RuneInventory*()> find;
};

RuneInventoryFinder& Finder() { return engine::Runtime::Current().State<RuneInventoryFinder>(); }

}  // namespace

RuneInventory* RuneInventory::Find() {
    const RuneInventoryFinder& finder = Finder();
    return finder.find ? finder.find() : nullptr;
}

void RuneInventory::SetFinder(std::function<RuneInventory*()> finder) { Finder().find = std::move(finder); }
