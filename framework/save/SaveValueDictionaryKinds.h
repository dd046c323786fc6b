#pragma once
// The typed dictionary save values: string keys (stored as a JSON object) and int keys
// (stored as an array of {"Key":..,"Value":..}). Each only fixes the key and value types.

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/save/SaveValueDictionary.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Save {

template <class V>
using StringKeyedSaveValue = SaveValueDictionary<std::string, V>;
template <class V>
using IntKeyedSaveValue = SaveValueDictionary<std::int32_t, V>;

VORN_SAVE_VALUE_KIND(SaveValueDictionaryStringBool, StringKeyedSaveValue<bool>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryStringString, StringKeyedSaveValue<std::string>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryStringInt, StringKeyedSaveValue<std::int32_t>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryStringFloat, StringKeyedSaveValue<float>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryStringDouble, StringKeyedSaveValue<double>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryStringVector3, StringKeyedSaveValue<engine::Vector3>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryStringVector2, StringKeyedSaveValue<engine::Vector2>);

VORN_SAVE_VALUE_KIND(SaveValueDictionaryIntBool, IntKeyedSaveValue<bool>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryIntString, IntKeyedSaveValue<std::string>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryIntInt, IntKeyedSaveValue<std::int32_t>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryIntFloat, IntKeyedSaveValue<float>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryIntDouble, IntKeyedSaveValue<double>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryIntVector3, IntKeyedSaveValue<engine::Vector3>);
VORN_SAVE_VALUE_KIND(SaveValueDictionaryIntVector2, IntKeyedSaveValue<engine::Vector2>);

}  // namespace Vorn::Save
