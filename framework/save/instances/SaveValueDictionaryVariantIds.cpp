// The dictionary save value of the established variant ids and its typed base, built once here
// (extern in SaveManager.h).
#include <string>

#include "framework/save/SaveManager.h"

namespace Vorn::Save {

template class SaveValue<OrderedMap<std::string, SaveManager::VariantIdCollection>>;
template class SaveValueDictionary<std::string, SaveManager::VariantIdCollection>;

}  // namespace Vorn::Save
