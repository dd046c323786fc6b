#pragma once
// Many old keys of the save bridge mirrored in one save value: the old key is the entry's key.
// Used by CurrencyController and MergeManager.

#include <string>

#include "framework/save/SaveValueDictionaryKinds.h"

class SaveValueDoubleDictionary : public Vorn::Save::StringKeyedSaveValue<double> {
    VORN_CLASS(SaveValueDoubleDictionary, Vorn::Save::StringKeyedSaveValue<double>)
};
