#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime() : previous(current) { current = this; }

Runtime::~Runtime() {
    // A state's destructor that looks for a state already gone finds none.
    while (!statesInCreationOrder.empty()) {
        stateByType.erase(statesInCreationOrder.back().type);
        statesInCreationOrder.pop_back();
    }
    stateByType.clear();
    if (current == this) current = previous;
}

Runtime& Runtime::Current() {
    if (!current) {
        std::fputs("engine: no Runtime exists\n", stderr);
        std::abort();
    }
    return *current;
}

Runtime* Runtime::CurrentOrNull() { return current; }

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
