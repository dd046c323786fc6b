// The save values of a string and of a date-time record, built once here (extern in
// SaveValueKinds.h and SaveValueDateTime.h).
#include <string>

#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Save {

template class SaveValue<std::string>;
template class SaveValue<Serialization::SerializableDateTime>;

}  // namespace Vorn::Save
