// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::int32_t, double>>;
template class SaveValueDictionary<std::int32_t, double>;

}  // namespace Vorn::Save
