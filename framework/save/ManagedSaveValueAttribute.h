#pragma once
// Field marker: the registry creates a save value for the field under this key and binds it.

#include <string>

namespace Vorn::Save {

struct ManagedSaveValueAttribute {
    ManagedSaveValueAttribute(std::string saveKey, bool saveOnValueChange = false)
        : SaveKey(std::move(saveKey)), SaveOnValueChange(saveOnValueChange) {}

    std::string SaveKey;
    bool SaveOnValueChange = false;
};

}  // namespace Vorn::Save
