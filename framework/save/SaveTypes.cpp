/*
 * Describes the save system's types to the engine's type registry in one fixed sequence.
 * RegisterSaveTypes first adds the vectors with their lists and maps, then the marker interface,
 * the save value bases and the concrete kinds, and last SaveManager with its nested types and the
 * save state. The large groups come from the functions of SaveTypeParts.h, which all fill the one
 * registry passed in.
 */
#include "framework/save/SaveTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ISaveValueVariant.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveState.h"
#include "framework/save/SaveTypeParts.h"

namespace Vorn::Save {

namespace {

using engine::Vector2;
using engine::Vector3;
using VariantIdCollection = SaveManager::VariantIdCollection;

// The float vectors are stored as objects of their components; the engine does not list them.
void RegisterVectors(engine::TypeRegistry& registry) {
    registry.Class<Vector2>("Engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    registry.Class<Vector3>("Engine.Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
    registry.Class<std::vector<Vector2>>().Of<std::vector, Vector2>();
    registry.Class<std::vector<Vector3>>().Of<std::vector, Vector3>();
}

// The fold over the comma operator runs left to right, one entry per value type: K = std::int32_t
// with Vector3, Vector2 registers the int map to Vector3, then the int map to Vector2.
template <class K, class... Values>
void RegisterMapsFrom(engine::TypeRegistry& registry) {
    (registry.Class<OrderedMap<K, Values>>().template Of<OrderedMap, K, Values>(), ...);
}

}  // namespace

void RegisterSaveTypes(engine::TypeRegistry& registry) {
    RegisterVectors(registry);
    RegisterMapsFrom<std::string, Vector3, Vector2, VariantIdCollection>(registry);
    RegisterMapsFrom<std::int32_t, Vector3, Vector2>(registry);

    registry.Interface<ISaveValueVariant>("Vorn.Save.ISaveValueVariant");
    RegisterSaveValueBases(registry);
    RegisterDictionaryBases(registry);
    RegisterValueKinds(registry);
    RegisterStringKeyedDictionaryKinds(registry);
    RegisterIntKeyedDictionaryKinds(registry);

    registry.Class<SaveManager>("Vorn.Save.SaveManager").Abstract();
    // The '+' marks a type nested in SaveManager, as .NET type names do.
    registry.Class<VariantIdCollection>("Vorn.Save.SaveManager+VariantIdCollection")
        .Field("collection", &VariantIdCollection::collection);
    registry.Class<SaveManager::SaveValueEstablishedVariantIdsByType>(
        "Vorn.Save.SaveManager+SaveValueEstablishedVariantIdsByType");
    registry.Class<SaveState>("Vorn.Save.SaveState").Field("saveStateEntries", &SaveState::saveStateEntries);
}

}  // namespace Vorn::Save
