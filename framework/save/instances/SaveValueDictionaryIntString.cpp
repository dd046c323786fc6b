// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::int32_t, std::string>>;
template class SaveValueDictionary<std::int32_t, std::string>;

}  // namespace Vorn::Save
