#pragma once
// A plug-in that mends a cloud record's text before it is read, for records written by older
// builds. The deserializer asks every fixer found in the program, in discovery order.

#include <string>

namespace Vorn::CloudSave {

class IPreDeserializeCloudSaveStateFixer {
public:
    virtual ~IPreDeserializeCloudSaveStateFixer() = default;

    virtual bool ShouldFix() = 0;
    // The record's text as the fixer wants it read.
    virtual std::string FixSerializedState(const std::string& serializedCloudSaveState) = 0;
    // After a record passed through the fixers was read.
    virtual void OnSuccessfulDeserialize() = 0;
};

}  // namespace Vorn::CloudSave
