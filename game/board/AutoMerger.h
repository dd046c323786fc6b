#pragma once
// The automatic merging bonus: one animated merge every second or two until its end time. The
// end is stored, so an automatic merging that was running when the game closed goes on after a
// restart until its end.

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"

namespace engine {
class TypeRegistry;
}
namespace Vorn::Save {
class SaveValueString;
}

class AutoMerger : public engine::Behaviour {
    VORN_CLASS(AutoMerger, engine::Behaviour)

public:
    static constexpr double MaxMinutesToExtend = 25;
    // The furthest ahead an end can lie: extended at MaxMinutesToExtend by one advert's five.
    static constexpr double LongestRunMinutes = MaxMinutesToExtend + 5;

    static AutoMerger* Instance();

    // Ten minutes bought with gems, five by advert; an advert adds five more while at most 25
    // remain. Buying with gems while it runs does nothing.
    void StartMerging(bool fromGems);

    engine::DateTime EndTime() const { return end; }
    // -1 when not running.
    double GetMinutesRemaining() const;
    bool IsRoomForMore() const { return GetMinutesRemaining() <= MaxMinutesToExtend; }
    bool CurrentlyMerging() const { return currentlyMerging; }

    // Filled by the save registry; the key stands in AutoMerger.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueString* saveMergeTime = nullptr;

protected:
    void Start() override;

private:
    engine::Routine MergeRoutine();
    void StoreEnd();

    engine::DateTime end;
    bool currentlyMerging = false;
};
