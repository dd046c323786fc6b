// The save values of bool and the numbers, built once here (extern in SaveValueKinds.h).
#include <cstdint>

#include "framework/save/SaveValueKinds.h"

namespace Vorn::Save {

template class SaveValue<bool>;
template class SaveValue<std::int32_t>;
template class SaveValue<float>;
template class SaveValue<double>;

}  // namespace Vorn::Save
