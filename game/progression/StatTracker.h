#pragma once
// The player's lifetime statistics: named counters as doubles, stored through the save bridge
// after every change. Only the ids of `allIDs` (scene data) are tracked; others are ignored on
// change and read as 0.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

class SaveValueStringDictionary;

class StatTracker : public engine::Behaviour {
    VORN_CLASS(StatTracker, engine::Behaviour)

public:
    // The instance that has started, else the first one in the loaded scenes (may be null).
    static StatTracker* Instance();

    void IncrementStat(std::string_view id, double by);
    void SetStat(std::string_view id, double to);
    double GetStat(std::string_view id) const;

    // The shortest text that reads back to exactly the same double.
    static std::string DoubleToString(double value);
    // 0 when the text is not a number.
    static double ParseDouble(std::string_view text);

    std::vector<std::string> allIDs;
    SaveValueStringDictionary* saveStats = nullptr;  // "StatTrackerStats", legacy keys "stat" + id

protected:
    void Start() override;

private:
    bool IsTracked(std::string_view id) const;
    void Store(std::string_view id, double value);

    std::map<std::string, double, std::less<>> stats;
};
