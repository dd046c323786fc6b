#include "framework/haptic/HapticManager.h"

#include "engine/core/RecentRecord.h"
#include "engine/core/Runtime.h"

namespace Vorn::Haptic {

namespace {

struct HapticState {
    bool enabled = true;
    engine::RecentRecord<HapticType> played;
};

HapticState& State() { return engine::Runtime::Current().State<HapticState>(); }

}  // namespace

bool HapticManager::HapticEnabled() { return State().enabled; }

void HapticManager::SetHapticEnabled(bool enable) { State().enabled = enable; }

void HapticManager::Haptic(HapticType hapticType) { State().played.Add(hapticType); }

const std::vector<HapticType>& HapticManager::Played() { return State().played.Items(); }

}  // namespace Vorn::Haptic
