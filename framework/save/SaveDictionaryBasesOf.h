#pragma once
// The abstract bases of the dictionaries of one key type, for the halves of
// RegisterDictionaryBases.

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveValueDictionary.h"

namespace Vorn::Save {

// Every typed base, then every dictionary.
template <class K, class... Values>
void RegisterDictionaryBasesOf(engine::TypeRegistry& registry) {
    (registry.Class<SaveValue<OrderedMap<K, Values>>>().template Of<SaveValue, OrderedMap<K, Values>>().Abstract(),
     ...);
    (registry.Class<SaveValueDictionary<K, Values>>().template Of<SaveValueDictionary, K, Values>().Abstract(), ...);
}

}  // namespace Vorn::Save
