#pragma once
// The Runtime owns every piece of state that the game treats as static, so that a test can
// start clean and a restart of the app is simply a new Runtime over the same data folder.

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// One module's wiring, run once before the first scene (subscribing to events, creating empty
// collections, loading its settings). None may rely on another having run first.
struct LoadInitialiser {
    std::string name;
    std::function<void()> run;
};

// Tests run the list backwards to prove that no initialiser depends on another's order.
enum class InitialiserOrder { AsListed, Reversed };

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that the static functions reach; the most recently constructed
    // one that is still alive.
    static Runtime& Current() {
        if (!current) NoRuntime();
        return *current;
    }
    static Runtime* CurrentOrNull() { return current; }

    // Module state, created on first use and destroyed with the runtime in reverse order of
    // creation. T needs a default constructor.
    template <class T>
    T& State();
    template <class T>
    T* FindState();

    // Safe from any thread, unlike State<T>().
    MainThreadQueue& HandOff() { return handOff; }

    // The program's fixed list of load initialisers (the player sets it at boot).
    void SetLoadInitialisers(std::vector<LoadInitialiser> list, InitialiserOrder order = InitialiserOrder::AsListed);
    // Runs the list once; later calls do nothing. The scene manager calls it just before it
    // loads the first scene. An initialiser that throws is logged and the others still run.
    void RunLoadInitialisers();
    bool HasRunLoadInitialisers() const { return ranLoadInitialisers; }

private:
    [[noreturn]] static void NoRuntime();

    static inline Runtime* current = nullptr;

    // Each state type gets one index for the whole process on its first use, so that finding a
    // state is a look at one position rather than hashing the type (several a frame).
    static std::size_t NewStateIndex();
    template <class T>
    static std::size_t StateIndex();

    struct Slot {
        std::size_t index;
        std::shared_ptr<void> value;
    };
    std::vector<void*> stateByIndex;  // null: not created in this runtime
    std::vector<Slot> statesInCreationOrder;
    Runtime* previous = nullptr;
    MainThreadQueue handOff;
    std::vector<LoadInitialiser> loadInitialisers;
    InitialiserOrder initialiserOrder = InitialiserOrder::AsListed;
    bool ranLoadInitialisers = false;
};

template <class T>
std::size_t Runtime::StateIndex() {
    static const std::size_t index = NewStateIndex();
    return index;
}

template <class T>
T& Runtime::State() {
    if (T* found = FindState<T>()) return *found;
    const std::size_t index = StateIndex<T>();
    auto value = std::make_shared<T>();
    T* raw = value.get();
    statesInCreationOrder.push_back({index, std::move(value)});
    if (stateByIndex.size() <= index) stateByIndex.resize(index + 1, nullptr);
    stateByIndex[index] = raw;
    return *raw;
}

template <class T>
T* Runtime::FindState() {
    const std::size_t index = StateIndex<T>();
    return index < stateByIndex.size() ? static_cast<T*>(stateByIndex[index]) : nullptr;
}

}  // namespace engine
