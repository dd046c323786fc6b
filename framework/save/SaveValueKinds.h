#pragma once
// The typed save values of single values, lists and arrays. Each only fixes T. Arrays are held
// as lists, the same stored text; SaveValueArrayVector2/3 hold a single vector, as they always
// have, so their stored text is the vector's.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/save/SaveValueOf.h"

// One typed save value class that only fixes its base.
#define VORN_SAVE_VALUE_KIND(Name, Base) \
    class Name : public Base {           \
        VORN_CLASS(Name, Base)           \
    }

namespace Vorn::Save {

// Each built once, in framework/save/instances.
extern template class SaveValue<bool>;
extern template class SaveValue<std::int32_t>;
extern template class SaveValue<float>;
extern template class SaveValue<double>;
extern template class SaveValue<std::string>;
extern template class SaveValue<engine::Vector2>;
extern template class SaveValue<engine::Vector3>;
extern template class SaveValue<std::vector<bool>>;
extern template class SaveValue<std::vector<std::string>>;
extern template class SaveValue<std::vector<std::int32_t>>;
extern template class SaveValue<std::vector<float>>;
extern template class SaveValue<std::vector<double>>;
extern template class SaveValue<std::vector<engine::Vector3>>;
extern template class SaveValue<std::vector<engine::Vector2>>;

VORN_SAVE_VALUE_KIND(SaveValueBool, SaveValue<bool>);
VORN_SAVE_VALUE_KIND(SaveValueInt, SaveValue<std::int32_t>);
VORN_SAVE_VALUE_KIND(SaveValueFloat, SaveValue<float>);
VORN_SAVE_VALUE_KIND(SaveValueDouble, SaveValue<double>);
VORN_SAVE_VALUE_KIND(SaveValueString, SaveValue<std::string>);
VORN_SAVE_VALUE_KIND(SaveValueVector2, SaveValue<engine::Vector2>);
VORN_SAVE_VALUE_KIND(SaveValueVector3, SaveValue<engine::Vector3>);

VORN_SAVE_VALUE_KIND(SaveValueListBool, SaveValue<std::vector<bool>>);
VORN_SAVE_VALUE_KIND(SaveValueListString, SaveValue<std::vector<std::string>>);
VORN_SAVE_VALUE_KIND(SaveValueListInt, SaveValue<std::vector<std::int32_t>>);
VORN_SAVE_VALUE_KIND(SaveValueListFloat, SaveValue<std::vector<float>>);
VORN_SAVE_VALUE_KIND(SaveValueListDouble, SaveValue<std::vector<double>>);
VORN_SAVE_VALUE_KIND(SaveValueListVector3, SaveValue<std::vector<engine::Vector3>>);
VORN_SAVE_VALUE_KIND(SaveValueListVector2, SaveValue<std::vector<engine::Vector2>>);

VORN_SAVE_VALUE_KIND(SaveValueArrayBool, SaveValue<std::vector<bool>>);
VORN_SAVE_VALUE_KIND(SaveValueArrayString, SaveValue<std::vector<std::string>>);
VORN_SAVE_VALUE_KIND(SaveValueArrayInt, SaveValue<std::vector<std::int32_t>>);
VORN_SAVE_VALUE_KIND(SaveValueArrayFloat, SaveValue<std::vector<float>>);
VORN_SAVE_VALUE_KIND(SaveValueArrayDouble, SaveValue<std::vector<double>>);
VORN_SAVE_VALUE_KIND(SaveValueArrayVector3, SaveValue<engine::Vector3>);
VORN_SAVE_VALUE_KIND(SaveValueArrayVector2, SaveValue<engine::Vector2>);

}  // namespace Vorn::Save
