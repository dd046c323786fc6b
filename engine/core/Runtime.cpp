#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<std::size_t> stateIndices{0};
}  // namespace

std::size_t Runtime::NewStateIndex() { return stateIndices.fetch_add(1, std::memory_order_relaxed); }

Runtime::Runtime() : previous(current) { current = this; }

Runtime::~Runtime() {
    // A state's destructor that looks for a state already gone finds none; the slot leaves the
    // list before its state dies, as that destructor may make a new one.
    while (!statesInCreationOrder.empty()) {
        Slot last = std::move(statesInCreationOrder.back());
        statesInCreationOrder.pop_back();
        stateByIndex[last.index] = nullptr;
    }
    stateByIndex.clear();
    if (current == this) current = previous;
}

void Runtime::NoRuntime() {
    std::fputs("engine: no Runtime exists\n", stderr);
    std::abort();
}

void Runtime::SetLoadInitialisers(std::vector<LoadInitialiser> list, InitialiserOrder order) {
    loadInitialisers = std::move(list);
    initialiserOrder = order;
}

void Runtime::RunLoadInitialisers() {
    if (ranLoadInitialisers) return;
    ranLoadInitialisers = true;
    auto list = loadInitialisers;
    if (initialiserOrder == InitialiserOrder::Reversed) std::reverse(list.begin(), list.end());
    for (const auto& initialiser : list) {
        try {
            if (initialiser.run) initialiser.run();
        } catch (const std::exception& e) {
            Log::Error("Load initialiser " + initialiser.name + " failed: " + e.what());
        } catch (...) {
            Log::Error("Load initialiser " + initialiser.name + " failed");
        }
    }
}

}  // namespace engine
