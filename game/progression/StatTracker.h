#pragma once
// The player's lifetime statistics: named counters as doubles, stored through the save bridge
// after every change under "stat" + id. Only the ids of `allIDs` (scene data) are tracked;
// others are ignored on change and read as 0. Prestige keeps them: nothing in the game resets
// them. The board's merges and the wallet's amounts come in through their events.
//
// The stored text is the wallet record's number form: the shortest text that reads back to
// the same double, "." whatever the culture; "1E+20" and "1e+20" both read.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class TypeRegistry;
}
class SaveValueStringDictionary;

class StatTracker : public engine::Behaviour {
    VORN_CLASS(StatTracker, engine::Behaviour)

public:
    // The instance stored at start, else the one in the scene (null when there is none).
    static StatTracker* Instance();

    // A change before the stored values are read at start, or one that would leave a statistic
    // not a number, is dropped with a log line.
    void IncrementStat(std::string_view id, double by);
    void SetStat(std::string_view id, double to);
    double GetStat(std::string_view id) const;
    // Every change is stored at once.
    void Save() {}

    static std::string DoubleToString(double value);
    // 0 when the text is not a number.
    static double ParseDouble(std::string_view text);

    std::vector<std::string> allIDs;
    // Filled by the save registry; the key stands in StatTracker.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    SaveValueStringDictionary* saveStats = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    bool IsChangeable(std::string_view id) const;
    void Store(std::string_view id, double value);
    double Load(const std::string& id) const;
    void FollowBoardAndWallet();
    // Counts the merge; every 25th counted merge puts a gem into the vault.
    void CountMerge();

    std::map<std::string, double, std::less<>> stats;
    bool loaded = false;
    std::vector<engine::EventHandle> subscriptions;
};
