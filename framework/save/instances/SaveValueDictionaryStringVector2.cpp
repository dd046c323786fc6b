// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::string, engine::Vector2>>;
template class SaveValueDictionary<std::string, engine::Vector2>;

}  // namespace Vorn::Save
