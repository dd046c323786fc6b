// The concrete int-keyed dictionary save value kinds.
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

// Lists the int-keyed classes alone, in the order in which RegisterIntKeyedDictionaryBases names
// their value types: bool, string, int, float, double, Vector3, Vector2. Keeping the same order
// makes it easy to see that no value type is left out of either list.
void RegisterIntKeyedDictionaryKinds(engine::TypeRegistry& registry) {
    RegisterKind<SaveValueDictionaryIntBool>(registry, "SaveValueDictionaryIntBool");
    RegisterKind<SaveValueDictionaryIntString>(registry, "SaveValueDictionaryIntString");
    RegisterKind<SaveValueDictionaryIntInt>(registry, "SaveValueDictionaryIntInt");
    RegisterKind<SaveValueDictionaryIntFloat>(registry, "SaveValueDictionaryIntFloat");
    RegisterKind<SaveValueDictionaryIntDouble>(registry, "SaveValueDictionaryIntDouble");
    RegisterKind<SaveValueDictionaryIntVector3>(registry, "SaveValueDictionaryIntVector3");
    RegisterKind<SaveValueDictionaryIntVector2>(registry, "SaveValueDictionaryIntVector2");
}

}  // namespace Vorn::Save
