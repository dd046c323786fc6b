// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::string, std::string>>;
template class SaveValueDictionary<std::string, std::string>;

}  // namespace Vorn::Save
