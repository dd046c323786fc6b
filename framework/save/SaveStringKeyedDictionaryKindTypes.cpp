// The concrete string-keyed dictionary save value kinds.
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

void RegisterStringKeyedDictionaryKinds(engine::TypeRegistry& registry) {
    // RegisterKind puts "Vorn.Save." in front, so this one becomes
    // "Vorn.Save.SaveValueDictionaryStringBool". The literal carries the class name alone, and
    // nothing checks it against the template argument, so a renamed class needs both changed.
    RegisterKind<SaveValueDictionaryStringBool>(registry, "SaveValueDictionaryStringBool");
    RegisterKind<SaveValueDictionaryStringString>(registry, "SaveValueDictionaryStringString");
    RegisterKind<SaveValueDictionaryStringInt>(registry, "SaveValueDictionaryStringInt");
    RegisterKind<SaveValueDictionaryStringFloat>(registry, "SaveValueDictionaryStringFloat");
    RegisterKind<SaveValueDictionaryStringDouble>(registry, "SaveValueDictionaryStringDouble");
    // Vector3 comes before Vector2, as in the list of bases.
    RegisterKind<SaveValueDictionaryStringVector3>(registry, "SaveValueDictionaryStringVector3");
    RegisterKind<SaveValueDictionaryStringVector2>(registry, "SaveValueDictionaryStringVector2");
}

}  // namespace Vorn::Save
