// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::string, std::int32_t>>;
template class SaveValueDictionary<std::string, std::int32_t>;

}  // namespace Vorn::Save
