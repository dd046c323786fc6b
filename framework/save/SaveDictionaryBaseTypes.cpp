// The dictionary save values' generic definition and abstract bases.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

namespace {

// For one key type: every typed base, then every dictionary.
template <class K, class... Values>
void RegisterBasesOf(engine::TypeRegistry& registry) {
    (registry.Class<SaveValue<OrderedMap<K, Values>>>().template Of<SaveValue, OrderedMap<K, Values>>().Abstract(),
     ...);
    (registry.Class<SaveValueDictionary<K, Values>>().template Of<SaveValueDictionary, K, Values>().Abstract(), ...);
}

}  // namespace

void RegisterDictionaryBases(engine::TypeRegistry& registry) {
    using engine::Vector2;
    using engine::Vector3;
    registry.GenericDefinition<SaveValueDictionary>("Vorn.Save.SaveValueDictionary`2")
        .BaseDefinition<SaveValue>()
        .Abstract();
    RegisterBasesOf<std::string, bool, std::string, std::int32_t, float, double, Vector3, Vector2,
                    SaveManager::VariantIdCollection>(registry);
    RegisterBasesOf<std::int32_t, bool, std::string, std::int32_t, float, double, Vector3, Vector2>(registry);
}

}  // namespace Vorn::Save
