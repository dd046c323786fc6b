#pragma once
// Many old keys of the save bridge mirrored in one save value: the old key is the entry's key.
// Used by MergeManager, UpgradeController, AchievementController, BoostController and SoulGemShop.

#include <cstdint>
#include <string>

#include "framework/save/SaveValueDictionaryKinds.h"

class SaveValueIntDictionary : public Vorn::Save::StringKeyedSaveValue<std::int32_t> {
    VORN_CLASS(SaveValueIntDictionary, Vorn::Save::StringKeyedSaveValue<std::int32_t>)
};
