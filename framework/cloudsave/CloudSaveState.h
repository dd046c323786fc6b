#pragma once
// The cloud record: the whole save state with what the deciding device needs to know about the
// device that wrote it (seconds played, first play, sessions, when, which build and device).
// Stored as one JSON object whose members are the fields in their declared order.

#include <string>

#include "engine/reflection/Reflected.h"
#include "engine/reflection/ZeroInit.h"
#include "engine/time/DateTime.h"
#include "framework/save/SaveState.h"
#include "framework/serialization/SerializableDateTime.h"

namespace engine {
class TypeRegistry;
}

namespace Vorn::CloudSave {

class CloudSaveState : public engine::Reflected {
    VORN_CLASS(CloudSaveState, engine::Reflected)

public:
    // As read from stored text: every field empty.
    explicit CloudSaveState(engine::ZeroInit);
    // Stamps the save date with the local clock and the writer with this device and build.
    CloudSaveState(Save::SaveState saveState, double playTime, engine::DateTime startDate, int totalSessions,
                   bool overwriteLocal);

    double PlayTime() const { return playTime; }
    engine::DateTime StartDate() const;
    engine::DateTime SaveDate() const;
    int TotalSessions() const { return totalSessions; }
    const Save::SaveState& SaveState() const { return saveState; }
    bool OverwriteLocal() const { return overwriteLocal; }
    const std::string& BuildVersion() const { return buildVersion; }
    const std::string& DeviceModel() const { return deviceModel; }
    const std::string& OperatingSystem() const { return operatingSystem; }

    // "[Play Time, ...]", "[Save Date, ...]" and "[Save State, ...]" on three lines, for logs.
    std::string ToString() const;

private:
    friend void RegisterCloudSaveTypes(engine::TypeRegistry& registry);

    double playTime = 0;
    Serialization::SerializableDateTime startDate;
    int totalSessions = 0;
    Serialization::SerializableDateTime saveDate;
    Save::SaveState saveState;
    std::string buildVersion;
    std::string deviceModel;
    std::string operatingSystem;
    bool overwriteLocal = false;
};

}  // namespace Vorn::CloudSave
