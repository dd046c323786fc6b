#pragma once
// The parts of RegisterSaveTypes, each in its own source so that no one file builds the
// registry's descriptions of every save value class. RegisterSaveTypes calls them in the
// program's type order.

#include <string>

#include "engine/reflection/TypeRegistry.h"

namespace Vorn::Save {

// A concrete kind under "Vorn.Save." + its name.
template <class T>
void RegisterKind(engine::TypeRegistry& registry, const char* name) {
    registry.Class<T>(std::string("Vorn.Save.") + name);
}

// SaveValue<>, its generic definition and the typed bases of the single values and lists.
void RegisterSaveValueBases(engine::TypeRegistry& registry);
// The dictionaries' generic definition and their abstract bases, string keys first.
void RegisterDictionaryBases(engine::TypeRegistry& registry);
void RegisterStringKeyedDictionaryBases(engine::TypeRegistry& registry);
void RegisterIntKeyedDictionaryBases(engine::TypeRegistry& registry);
// The concrete kinds of single values, lists and arrays, and the date-time.
void RegisterValueKinds(engine::TypeRegistry& registry);
// The concrete dictionary kinds, string keys first.
void RegisterStringKeyedDictionaryKinds(engine::TypeRegistry& registry);
void RegisterIntKeyedDictionaryKinds(engine::TypeRegistry& registry);

}  // namespace Vorn::Save
