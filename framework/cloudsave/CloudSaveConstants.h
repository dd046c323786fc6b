#pragma once
// Names the cloud copy is stored under in the backend's per-player data.

#include <string_view>

namespace Vorn::CloudSave {

class CloudSaveConstants {
public:
    CloudSaveConstants() = delete;

    // The user-data key whose string value is the cloud record's JSON.
    static constexpr std::string_view PrimarySaveKey = "SaveState";
};

}  // namespace Vorn::CloudSave
