// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::int32_t, bool>>;
template class SaveValueDictionary<std::int32_t, bool>;

}  // namespace Vorn::Save
