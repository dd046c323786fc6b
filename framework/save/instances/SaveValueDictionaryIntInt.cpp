// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::int32_t, std::int32_t>>;
template class SaveValueDictionary<std::int32_t, std::int32_t>;

}  // namespace Vorn::Save
