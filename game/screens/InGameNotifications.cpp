/*
 * Keeps two id lists, used and on the bar, read once from the save values and written back after
 * each change. Queries and changes load the lists first, so the order of calls at start does not
 * matter. An id joins both lists together but is cleared from the bar alone, so one that is used
 * and not on the bar has been cleared.
 */
#include "game/screens/InGameNotifications.h"

#include <algorithm>

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/core/SceneInstance.h"

namespace {

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A stored empty text is an empty list.
std::vector<std::string> ParseIds(const Vorn::Save::SaveValueString* value) {
    std::vector<std::string> ids;
    if (!value || !value->Value()) return ids;
    const std::string& text = *value->Value();
    for (std::size_t start = 0; start < text.size();) {
        // After the last comma `find` gives npos, which is cut to the text's size so the final id
        // is still taken.
        const std::size_t end = std::min(text.find(',', start), text.size());
        // Empty pieces are dropped: "vault,,feedback" gives two ids.
        if (end > start) ids.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

}  // namespace

void InGameNotifications::RegisterType(engine::TypeRegistry& registry) {
    using Vorn::Save::ManagedSaveValueAttribute;
    registry.Class<InGameNotifications>("InGameNotifications")
        .Field("saveUsedNotifications", &InGameNotifications::saveUsedNotifications)
        .Attr(ManagedSaveValueAttribute{"InGameNotificationsUsedNotifications"})
        .Field("saveNotificationBar", &InGameNotifications::saveNotificationBar)
        .Attr(ManagedSaveValueAttribute{"InGameNotificationsNotificationBar"});
}

InGameNotifications* InGameNotifications::Instance() { return SceneInstance<InGameNotifications>::Get(); }

void InGameNotifications::Awake() { SceneInstance<InGameNotifications>::Store(this); }

void InGameNotifications::Start() { LoadUsedAndBarIDs(); }

void InGameNotifications::AddNotificationToBar(std::string_view id) {
    LoadUsedAndBarIDs();
    // Noted before the checks, so refused requests are kept too.
    asked.emplace_back(id);
    if (HasShownNotification(id) || !Holds(oneTimeNotifications, id) || IsOnBar(id)) return;
    usedIDs.emplace_back(id);
    barIDs.emplace_back(id);
    SaveUsedAndBarIDs();
}

bool InGameNotifications::HasShownNotification(std::string_view id) const {
    // The first query may have to fill the lists, hence the cast in a const method.
    const_cast<InGameNotifications*>(this)->LoadUsedAndBarIDs();
    return Holds(usedIDs, id);
}

bool InGameNotifications::HasClearedNotification(std::string_view id) const {
    return HasShownNotification(id) && !IsOnBar(id);
}

bool InGameNotifications::IsOnBar(std::string_view id) const {
    const_cast<InGameNotifications*>(this)->LoadUsedAndBarIDs();
    return Holds(barIDs, id);
}

void InGameNotifications::ClearNotification(std::string_view id) {
    if (!Holds(oneTimeNotifications, id) || !IsOnBar(id)) return;
    // IsOnBar has just found the id, so `find` cannot return the end. It stays in usedIDs, which
    // keeps it from being added again.
    barIDs.erase(std::find(barIDs.begin(), barIDs.end(), id));
    SaveUsedAndBarIDs();
}

std::string InGameNotifications::GetData(const std::vector<std::string>& ids) {
    std::string text;
    // An id must not contain a comma, as ParseIds would split it in two on the next load.
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

// Once, on first use after the save registry filled the values: a vault that overflows before this
// object's start still finds the lists.
void InGameNotifications::LoadUsedAndBarIDs() {
    // While the save value is still null, `loaded` stays false and a later call tries again.
    if (loaded || !saveUsedNotifications) return;
    loaded = true;
    usedIDs = ParseIds(saveUsedNotifications);
    barIDs = ParseIds(saveNotificationBar);
}

void InGameNotifications::SaveUsedAndBarIDs() {
    // Both lists are written together, so a stored bar id is also stored as used.
    if (saveUsedNotifications) saveUsedNotifications->SetValue(GetData(usedIDs));
    if (saveNotificationBar) saveNotificationBar->SetValue(GetData(barIDs));
}
