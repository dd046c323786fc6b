// The save values' untyped base, generic definition and typed bases.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveTypeParts.h"
#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Save {

namespace {

// Adds one abstract entry per T, in the order given; no name is passed, as Of ties each to the
// SaveValue template and its argument.
template <class... Ts>
void RegisterTypedBases(engine::TypeRegistry& registry) {
    (registry.Class<SaveValue<Ts>>().template Of<SaveValue, Ts>().Abstract(), ...);
}

}  // namespace

void RegisterSaveValueBases(engine::TypeRegistry& registry) {
    using engine::Vector2;
    using engine::Vector3;
    registry.Class<SaveValue<>>("Vorn.Save.SaveValue");
    // The `1 counts the type parameters, as in .NET names.
    registry.GenericDefinition<SaveValue>("Vorn.Save.SaveValue`1").Base<SaveValue<>>().Abstract();
    // Array kinds need no entries of their own: SaveValueArrayInt shares the base of the int list,
    // SaveValueArrayVector3 that of the single Vector3.
    RegisterTypedBases<bool, std::int32_t, float, double, std::string, Vector2, Vector3, std::vector<bool>,
                       std::vector<std::string>, std::vector<std::int32_t>, std::vector<float>, std::vector<double>,
                       std::vector<Vector3>, std::vector<Vector2>, Serialization::SerializableDateTime>(registry);
}

}  // namespace Vorn::Save
