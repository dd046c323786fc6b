#include "engine/core/Runtime.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime() : previous(current) { current = this; }

Runtime::~Runtime() {
    while (!statesInCreationOrder.empty()) statesInCreationOrder.pop_back();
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

}  // namespace engine
