#pragma once
// The game's one-time in-game notifications by id ("vault", "feedback"): a notification goes on
// the bar at most once in the player's life and stays there, across restarts, until cleared.
// Both lists are kept in save values as their ids joined by ","; every id asked for is also kept
// in order. There is no bar or pop-up to show.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class TypeRegistry;
}
namespace Vorn::Save {
class SaveValueString;
}

class InGameNotifications : public engine::Behaviour {
    VORN_CLASS(InGameNotifications, engine::Behaviour)

public:
    static InGameNotifications* Instance();

    // Nothing for an id ever used, not defined, or on the bar now.
    void AddNotificationToBar(std::string_view id);
    bool HasShownNotification(std::string_view id) const;
    bool HasClearedNotification(std::string_view id) const;
    void ClearNotification(std::string_view id);
    bool IsOnBar(std::string_view id) const;
    // Every id passed to AddNotificationToBar, in order.
    const std::vector<std::string>& Asked() const { return asked; }

    static std::string GetData(const std::vector<std::string>& ids);

    // The defined notifications.
    std::vector<std::string> oneTimeNotifications{"vault", "feedback"};

    // Filled by the save registry.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueString* saveNotificationBar = nullptr;
    Vorn::Save::SaveValueString* saveUsedNotifications = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadUsedAndBarIDs();
    void SaveUsedAndBarIDs();

    std::vector<std::string> usedIDs, barIDs, asked;
    bool loaded = false;
};
