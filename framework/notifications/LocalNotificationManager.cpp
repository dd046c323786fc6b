#include "framework/notifications/LocalNotificationManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Vorn::LocalNotifications {

namespace {

struct LocalNotificationState {
    std::vector<LocalNotificationMeta> metas;
    std::vector<LocalNotificationMeta> scheduled;
    int currentUniqueId = 0;
};

LocalNotificationState& State() { return engine::Runtime::Current().State<LocalNotificationState>(); }

}  // namespace

void LocalNotificationManager::SetLocalNotificationMetas(std::vector<LocalNotificationMeta> metas) {
    LocalNotificationState& state = State();
    for (std::size_t i = 0; i < metas.size(); ++i) metas[i].SetId(static_cast<int>(i));
    state.currentUniqueId = static_cast<int>(metas.size());
    state.metas = std::move(metas);
}

bool LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(int id, LocalNotificationMeta& copy,
                                                                 bool assignUniqueId) {
    const std::vector<LocalNotificationMeta>& metas = State().metas;
    if (metas.empty()) {
        engine::Log::Error(NoDataAssetErrorMessage);
        return false;
    }
    auto found =
        std::find_if(metas.begin(), metas.end(), [id](const LocalNotificationMeta& m) { return m.Id() == id; });
    if (found == metas.end()) {
        engine::Log::Error("Could not find notification meta in the LocalNotificationDataAsset with id: " +
                           std::to_string(id));
        return false;
    }
    copy = LocalNotificationMeta::CreateCopy(*found);
    if (assignUniqueId) copy.SetId(GetUniqueIdForNotification());
    return true;
}

int LocalNotificationManager::GetUniqueIdForNotification() { return State().currentUniqueId++; }

void LocalNotificationManager::ScheduleNotification(const LocalNotificationMeta& notificationMeta) {
    State().scheduled.push_back(notificationMeta);
}

void LocalNotificationManager::CancelAllNotifications() { State().scheduled.clear(); }

const std::vector<LocalNotificationMeta>& LocalNotificationManager::Scheduled() { return State().scheduled; }

}  // namespace Vorn::LocalNotifications
