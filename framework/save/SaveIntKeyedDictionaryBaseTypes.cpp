// The abstract bases of the int-keyed dictionary save values.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/save/SaveDictionaryBasesOf.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

void RegisterIntKeyedDictionaryBases(engine::TypeRegistry& registry) {
    using engine::Vector2;
    using engine::Vector3;
    RegisterDictionaryBasesOf<std::int32_t, bool, std::string, std::int32_t, float, double, Vector3, Vector2>(registry);
}

}  // namespace Vorn::Save
