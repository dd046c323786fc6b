#pragma once
// Many old keys of the save bridge mirrored in one save value: the old key is the entry's key.
// Used by MergeManager and StatTracker.

#include <string>

#include "framework/save/SaveValueDictionaryKinds.h"

class SaveValueStringDictionary : public Vorn::Save::StringKeyedSaveValue<std::string> {
    VORN_CLASS(SaveValueStringDictionary, Vorn::Save::StringKeyedSaveValue<std::string>)
};
