// The save values of the float vectors, single and in lists, built once here (extern in
// SaveValueKinds.h).
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Save {

template class SaveValue<engine::Vector2>;
template class SaveValue<engine::Vector3>;
template class SaveValue<std::vector<engine::Vector3>>;
template class SaveValue<std::vector<engine::Vector2>>;

}  // namespace Vorn::Save
