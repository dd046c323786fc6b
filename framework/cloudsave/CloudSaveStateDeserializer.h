#pragma once
// Reads a cloud record's JSON, first through every IPreDeserializeCloudSaveStateFixer of the
// program (found once per run). A text that does not read is logged and gives no record.

#include <memory>
#include <string>

#include "framework/cloudsave/CloudSaveState.h"

namespace Vorn::CloudSave {

class CloudSaveStateDeserializer {
public:
    CloudSaveStateDeserializer() = delete;

    static bool TryDeserializeCloudSaveState(std::string serializedCloudSaveState,
                                             std::unique_ptr<CloudSaveState>& cloudSaveState);
};

}  // namespace Vorn::CloudSave
