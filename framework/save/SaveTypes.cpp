#include "framework/save/SaveTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ISaveValueVariant.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueDictionaryKinds.h"
#include "framework/save/SaveValueKinds.h"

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

template <class K, class... Values>
void RegisterMapsFrom(engine::TypeRegistry& registry) {
    (registry.Class<OrderedMap<K, Values>>().template Of<OrderedMap, K, Values>(), ...);
}

template <class... Ts>
void RegisterTypedBases(engine::TypeRegistry& registry) {
    (registry.Class<SaveValue<Ts>>().template Of<SaveValue, Ts>().Abstract(), ...);
}

template <class K, class... Values>
void RegisterDictionaryBases(engine::TypeRegistry& registry) {
    RegisterTypedBases<OrderedMap<K, Values>...>(registry);
    (registry.Class<SaveValueDictionary<K, Values>>().template Of<SaveValueDictionary, K, Values>().Abstract(), ...);
}

template <class T>
void RegisterKind(engine::TypeRegistry& registry, const char* name) {
    registry.Class<T>(std::string("Vorn.Save.") + name);
}

void RegisterValueKinds(engine::TypeRegistry& registry) {
    RegisterKind<SaveValueBool>(registry, "SaveValueBool");
    RegisterKind<SaveValueInt>(registry, "SaveValueInt");
    RegisterKind<SaveValueFloat>(registry, "SaveValueFloat");
    RegisterKind<SaveValueDouble>(registry, "SaveValueDouble");
    RegisterKind<SaveValueString>(registry, "SaveValueString");
    RegisterKind<SaveValueVector2>(registry, "SaveValueVector2");
    RegisterKind<SaveValueVector3>(registry, "SaveValueVector3");
    RegisterKind<SaveValueListBool>(registry, "SaveValueListBool");
    RegisterKind<SaveValueListString>(registry, "SaveValueListString");
    RegisterKind<SaveValueListInt>(registry, "SaveValueListInt");
    RegisterKind<SaveValueListFloat>(registry, "SaveValueListFloat");
    RegisterKind<SaveValueListDouble>(registry, "SaveValueListDouble");
    RegisterKind<SaveValueListVector3>(registry, "SaveValueListVector3");
    RegisterKind<SaveValueListVector2>(registry, "SaveValueListVector2");
    RegisterKind<SaveValueArrayBool>(registry, "SaveValueArrayBool");
    RegisterKind<SaveValueArrayString>(registry, "SaveValueArrayString");
    RegisterKind<SaveValueArrayInt>(registry, "SaveValueArrayInt");
    RegisterKind<SaveValueArrayFloat>(registry, "SaveValueArrayFloat");
    RegisterKind<SaveValueArrayDouble>(registry, "SaveValueArrayDouble");
    RegisterKind<SaveValueArrayVector3>(registry, "SaveValueArrayVector3");
    RegisterKind<SaveValueArrayVector2>(registry, "SaveValueArrayVector2");
    RegisterKind<SaveValueDateTime>(registry, "SaveValueDateTime");
}

void RegisterDictionaryKinds(engine::TypeRegistry& registry) {
    RegisterKind<SaveValueDictionaryStringBool>(registry, "SaveValueDictionaryStringBool");
    RegisterKind<SaveValueDictionaryStringString>(registry, "SaveValueDictionaryStringString");
    RegisterKind<SaveValueDictionaryStringInt>(registry, "SaveValueDictionaryStringInt");
    RegisterKind<SaveValueDictionaryStringFloat>(registry, "SaveValueDictionaryStringFloat");
    RegisterKind<SaveValueDictionaryStringDouble>(registry, "SaveValueDictionaryStringDouble");
    RegisterKind<SaveValueDictionaryStringVector3>(registry, "SaveValueDictionaryStringVector3");
    RegisterKind<SaveValueDictionaryStringVector2>(registry, "SaveValueDictionaryStringVector2");
    RegisterKind<SaveValueDictionaryIntBool>(registry, "SaveValueDictionaryIntBool");
    RegisterKind<SaveValueDictionaryIntString>(registry, "SaveValueDictionaryIntString");
    RegisterKind<SaveValueDictionaryIntInt>(registry, "SaveValueDictionaryIntInt");
    RegisterKind<SaveValueDictionaryIntFloat>(registry, "SaveValueDictionaryIntFloat");
    RegisterKind<SaveValueDictionaryIntDouble>(registry, "SaveValueDictionaryIntDouble");
    RegisterKind<SaveValueDictionaryIntVector3>(registry, "SaveValueDictionaryIntVector3");
    RegisterKind<SaveValueDictionaryIntVector2>(registry, "SaveValueDictionaryIntVector2");
}

}  // namespace

void RegisterSaveTypes(engine::TypeRegistry& registry) {
    RegisterVectors(registry);
    RegisterMapsFrom<std::string, Vector3, Vector2, VariantIdCollection>(registry);
    RegisterMapsFrom<std::int32_t, Vector3, Vector2>(registry);

    registry.Interface<ISaveValueVariant>("Vorn.Save.ISaveValueVariant");
    registry.Class<SaveValue<>>("Vorn.Save.SaveValue");
    registry.GenericDefinition<SaveValue>("Vorn.Save.SaveValue`1").Base<SaveValue<>>().Abstract();
    RegisterTypedBases<bool, std::int32_t, float, double, std::string, Vector2, Vector3, std::vector<bool>,
                       std::vector<std::string>, std::vector<std::int32_t>, std::vector<float>, std::vector<double>,
                       std::vector<Vector3>, std::vector<Vector2>, Serialization::SerializableDateTime>(registry);
    registry.GenericDefinition<SaveValueDictionary>("Vorn.Save.SaveValueDictionary`2")
        .BaseDefinition<SaveValue>()
        .Abstract();
    RegisterDictionaryBases<std::string, bool, std::string, std::int32_t, float, double, Vector3, Vector2,
                            VariantIdCollection>(registry);
    RegisterDictionaryBases<std::int32_t, bool, std::string, std::int32_t, float, double, Vector3, Vector2>(registry);
    RegisterValueKinds(registry);
    RegisterDictionaryKinds(registry);

    registry.Class<SaveManager>("Vorn.Save.SaveManager").Abstract();
    registry.Class<VariantIdCollection>("Vorn.Save.SaveManager+VariantIdCollection")
        .Field("collection", &VariantIdCollection::collection);
    registry.Class<SaveManager::SaveValueEstablishedVariantIdsByType>(
        "Vorn.Save.SaveManager+SaveValueEstablishedVariantIdsByType");
}

}  // namespace Vorn::Save
