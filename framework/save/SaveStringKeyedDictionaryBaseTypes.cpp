// The abstract bases of the string-keyed dictionary save values.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/save/SaveDictionaryBasesOf.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

void RegisterStringKeyedDictionaryBases(engine::TypeRegistry& registry) {
    using engine::Vector2;
    using engine::Vector3;
    // The first argument is the key type and the eight after it are the value types, so this call
    // covers eight map types. VariantIdCollection is the one among them for which
    // RegisterStringKeyedDictionaryKinds registers no concrete kind.
    RegisterDictionaryBasesOf<std::string, bool, std::string, std::int32_t, float, double, Vector3, Vector2,
                              SaveManager::VariantIdCollection>(registry);
}

}  // namespace Vorn::Save
