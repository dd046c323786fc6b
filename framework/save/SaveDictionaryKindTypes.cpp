// The concrete dictionary save value kinds.
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

// Lists the concrete dictionary classes, one for each pair of key and value type: seven value
// types with string keys, then the same seven in the same order with int keys. Class and text are
// paired by hand on each line, and a wrong text still compiles, so both must be changed together.
void RegisterDictionaryKinds(engine::TypeRegistry& registry) {
    RegisterKind<SaveValueDictionaryStringBool>(registry, "SaveValueDictionaryStringBool");
    RegisterKind<SaveValueDictionaryStringString>(registry, "SaveValueDictionaryStringString");
    RegisterKind<SaveValueDictionaryStringInt>(registry, "SaveValueDictionaryStringInt");
    RegisterKind<SaveValueDictionaryStringFloat>(registry, "SaveValueDictionaryStringFloat");
    RegisterKind<SaveValueDictionaryStringDouble>(registry, "SaveValueDictionaryStringDouble");
    RegisterKind<SaveValueDictionaryStringVector3>(registry, "SaveValueDictionaryStringVector3");
    RegisterKind<SaveValueDictionaryStringVector2>(registry, "SaveValueDictionaryStringVector2");
    // These seven value types are the ones RegisterIntKeyedDictionaryBases names for its abstract
    // bases; a value type added here needs its place in that list too.
    RegisterKind<SaveValueDictionaryIntBool>(registry, "SaveValueDictionaryIntBool");
    RegisterKind<SaveValueDictionaryIntString>(registry, "SaveValueDictionaryIntString");
    RegisterKind<SaveValueDictionaryIntInt>(registry, "SaveValueDictionaryIntInt");
    RegisterKind<SaveValueDictionaryIntFloat>(registry, "SaveValueDictionaryIntFloat");
    RegisterKind<SaveValueDictionaryIntDouble>(registry, "SaveValueDictionaryIntDouble");
    RegisterKind<SaveValueDictionaryIntVector3>(registry, "SaveValueDictionaryIntVector3");
    RegisterKind<SaveValueDictionaryIntVector2>(registry, "SaveValueDictionaryIntVector2");
}

}  // namespace Vorn::Save
