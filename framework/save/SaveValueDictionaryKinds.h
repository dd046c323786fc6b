/*
 * Defines fourteen dictionary save value classes, seven value types for each of two key types.
 * Each derives from SaveValueDictionary, which adds the editing mirror, and through it from the
 * SaveValue that holds the map. The extern declarations keep including sources from building the
 * template members again, and the macro of SaveValueKinds.h then makes the classes.
 */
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

// Fixing the key here also keeps a comma out of the macro calls below:
// SaveValueDictionary<std::string, bool> written as an argument would be split in two by the
// preprocessor.
template <class V>
using StringKeyedSaveValue = SaveValueDictionary<std::string, V>;
template <class V>
using IntKeyedSaveValue = SaveValueDictionary<std::int32_t, V>;

// Each dictionary and its typed base are built once, in framework/save/instances.
#define VORN_EXTERN_SAVE_VALUE_DICTIONARY(K, V)        \
    extern template class SaveValue<OrderedMap<K, V>>; \
    extern template class SaveValueDictionary<K, V>

// Expands to extern declarations of SaveValue<OrderedMap<std::string, bool>> and
// SaveValueDictionary<std::string, bool>. A pair added to this list needs its explicit
// instantiation too, or code using its members can fail to link.
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::string, bool);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::string, std::string);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::string, std::int32_t);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::string, float);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::string, double);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::string, engine::Vector3);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::string, engine::Vector2);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::int32_t, bool);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::int32_t, std::string);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::int32_t, std::int32_t);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::int32_t, float);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::int32_t, double);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::int32_t, engine::Vector3);
VORN_EXTERN_SAVE_VALUE_DICTIONARY(std::int32_t, engine::Vector2);
#undef VORN_EXTERN_SAVE_VALUE_DICTIONARY

// Makes a class of its own, not an alias, so the kind has its own reflected type to be registered
// and created by.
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
