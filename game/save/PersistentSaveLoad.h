#pragma once
// Kept across scene loads: when the app pauses, and at every autosave of the save bridge, it
// adds the play time since it last counted to the statistic "timePlayed"; at pause it also
// saves. Time spent paused is not counted.

#include <string_view>

#include "engine/time/DateTime.h"
#include "framework/general/Singleton.h"

namespace engine {
class TypeRegistry;
}
namespace Vorn::Save {
class SaveValueInt;
}

class PersistentSaveLoad : public Singleton<PersistentSaveLoad> {
    VORN_CLASS(PersistentSaveLoad, Singleton<PersistentSaveLoad>)

public:
    // A hook for attribution milestones; it sends nothing.
    static void AttributionCustomEvent(std::string_view eventName, std::string_view eventValue);

    void SetupNewUser();
    // Counts the play time so far, then answers the total.
    double GetTotalTimePlayed();
    bool NewUser() const { return newUser; }
    bool CheckIsAround() const { return true; }
    // Adds the play time since the last count to "timePlayed" and starts counting again.
    void CountPlayTime();

    // Filled by the save registry; the key stands in PersistentSaveLoad.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueInt* saveNewUser = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void AddPlayTime();

    engine::DateTime sessionStart;
    bool newUser = false;
};
