#pragma once
// The Runtime owns every piece of state that the design treats as static, so that a test can
// start clean and a restart of the app is simply a new Runtime over the same data folder.

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that the design's static functions reach; the most recently constructed
    // one that is still alive.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // Module state, created on first use and destroyed with the runtime in reverse order of
    // creation. T needs a default constructor.
    template <class T>
    T& State();
    template <class T>
    T* FindState();

private:
    struct Slot {
        std::type_index type;
        std::shared_ptr<void> value;
    };
    std::unordered_map<std::type_index, void*> stateByType;
    std::vector<Slot> statesInCreationOrder;
    Runtime* previous = nullptr;
};

template <class T>
T& Runtime::State() {
    if (T* found = FindState<T>()) return *found;
    auto value = std::make_shared<T>();
    T* raw = value.get();
    statesInCreationOrder.push_back({std::type_index(typeid(T)), std::move(value)});
    stateByType[std::type_index(typeid(T))] = raw;
    return *raw;
}

template <class T>
T* Runtime::FindState() {
    auto it = stateByType.find(std::type_index(typeid(T)));
    return it == stateByType.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
