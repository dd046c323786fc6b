// One dictionary save value and its typed base, built once here (extern in
// SaveValueDictionaryKinds.h).
#include "framework/save/SaveValueDictionaryKinds.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::string, double>>;
template class SaveValueDictionary<std::string, double>;

}  // namespace Vorn::Save
