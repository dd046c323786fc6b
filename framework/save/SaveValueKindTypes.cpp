// The concrete save value kinds of single values, lists, arrays and the date-time.
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Save {

void RegisterValueKinds(engine::TypeRegistry& registry) {
    // Registered as "Vorn.Save.SaveValueBool". The literal is written by hand beside the template
    // argument, so the two have to be kept equal.
    RegisterKind<SaveValueBool>(registry, "SaveValueBool");
    RegisterKind<SaveValueInt>(registry, "SaveValueInt");
    RegisterKind<SaveValueFloat>(registry, "SaveValueFloat");
    RegisterKind<SaveValueDouble>(registry, "SaveValueDouble");
    RegisterKind<SaveValueString>(registry, "SaveValueString");
    RegisterKind<SaveValueVector2>(registry, "SaveValueVector2");
    RegisterKind<SaveValueVector3>(registry, "SaveValueVector3");
    // From here the order is Vector3 before Vector2, the reverse of the single values above; the
    // bases are listed the same way.
    RegisterKind<SaveValueListBool>(registry, "SaveValueListBool");
    RegisterKind<SaveValueListString>(registry, "SaveValueListString");
    RegisterKind<SaveValueListInt>(registry, "SaveValueListInt");
    RegisterKind<SaveValueListFloat>(registry, "SaveValueListFloat");
    RegisterKind<SaveValueListDouble>(registry, "SaveValueListDouble");
    RegisterKind<SaveValueListVector3>(registry, "SaveValueListVector3");
    RegisterKind<SaveValueListVector2>(registry, "SaveValueListVector2");
    // Shares the base SaveValue<std::vector<bool>> with SaveValueListBool but is a separate type,
    // so a key managed as the list kind is refused when asked for as the array kind.
    RegisterKind<SaveValueArrayBool>(registry, "SaveValueArrayBool");
    RegisterKind<SaveValueArrayString>(registry, "SaveValueArrayString");
    RegisterKind<SaveValueArrayInt>(registry, "SaveValueArrayInt");
    RegisterKind<SaveValueArrayFloat>(registry, "SaveValueArrayFloat");
    RegisterKind<SaveValueArrayDouble>(registry, "SaveValueArrayDouble");
    // Its base is SaveValue<engine::Vector3>, the one SaveValueVector3 has, unlike the array kinds
    // above, whose bases hold lists.
    RegisterKind<SaveValueArrayVector3>(registry, "SaveValueArrayVector3");
    RegisterKind<SaveValueArrayVector2>(registry, "SaveValueArrayVector2");
    RegisterKind<SaveValueDateTime>(registry, "SaveValueDateTime");
}

}  // namespace Vorn::Save
