// The save values of lists of bool, strings and numbers, built once here (extern in
// SaveValueKinds.h).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/save/SaveValueKinds.h"

namespace Vorn::Save {

template class SaveValue<std::vector<bool>>;
template class SaveValue<std::vector<std::string>>;
template class SaveValue<std::vector<std::int32_t>>;
template class SaveValue<std::vector<float>>;
template class SaveValue<std::vector<double>>;

}  // namespace Vorn::Save
