// The dictionary save values' generic definition and abstract bases.
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDictionary.h"

namespace Vorn::Save {

void RegisterDictionaryBases(engine::TypeRegistry& registry) {
    registry.GenericDefinition<SaveValueDictionary>("Vorn.Save.SaveValueDictionary`2")
        .BaseDefinition<SaveValue>()
        .Abstract();
    RegisterStringKeyedDictionaryBases(registry);
    RegisterIntKeyedDictionaryBases(registry);
}

}  // namespace Vorn::Save
