#pragma once
// Typed attribute objects attached to a registered class or member. An attribute is any
// copyable struct; it is found again by its exact C++ type.

#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Attributes {
public:
    template <class A>
    void Add(A attribute) {
        entries.push_back({std::type_index(typeid(A)), std::make_shared<const A>(std::move(attribute))});
    }

    // The first attribute of that type, or nullptr.
    template <class A>
    const A* Get() const {
        for (const Entry& entry : entries)
            if (entry.type == std::type_index(typeid(A))) return static_cast<const A*>(entry.value.get());
        return nullptr;
    }

    template <class A>
    bool Has() const {
        return Get<A>() != nullptr;
    }

    bool Empty() const { return entries.empty(); }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> value;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
