#pragma once
// The achievements: each watches one statistic of StatTracker and pays gems for every tier
// the player reaches and claims. One row per achievement on the achievements screen, kept
// fresh every second while the screen is open. Claimed tiers are stored under "ach" + id.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/scene/WeakRef.h"
#include "game/progression/Achievement.h"

namespace engine {
class TypeRegistry;
}
class AchievementSlot;
class SaveValueIntDictionary;
class UIScreen;

class AchievementController : public engine::Behaviour {
    VORN_CLASS(AchievementController, engine::Behaviour)

public:
    // Claims stop past this tier whatever the tables hold.
    static constexpr int LastClaimableTier = 4;

    // The instance stored at start, else the one in the scene (null when there is none).
    static AchievementController* Instance();

    void OpenScreen();
    void Setup();
    void ResetSlots() { Setup(); }
    // Pays the current tier of a reached achievement and moves it on; anything else is ignored.
    void Claim(std::string_view id);
    // Some achievement has reached its next tier (the reminder dot).
    bool GetAchievementReady() const;
    void Init();

    // Scene data.
    std::vector<Achievement> achievements;
    engine::Template achievementSlotTemplate;
    engine::GameObject* parent = nullptr;
    engine::WeakRef<UIScreen> achievementScreen;

    // Filled by the save registry; the key stands in AchievementController.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    SaveValueIntDictionary* saveAchievements = nullptr;

protected:
    void Start() override;

private:
    static double StatOf(const Achievement& achievement);
    int LoadTier(const Achievement& achievement) const;
    void AddRow(const Achievement& achievement);
    void Pay(const Achievement& achievement);
    engine::Routine RefreshWhileOpen();

    std::map<std::string, Achievement*, std::less<>> achievementDictionary;
    std::vector<AchievementSlot*> achievementSlots;
    std::map<std::string, AchievementSlot*, std::less<>> achievementSlotDictionary;
};
