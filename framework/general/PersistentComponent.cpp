/*
 * Marks the object in Awake, so it is already kept when its first Start runs.
 */
#include "framework/general/PersistentComponent.h"

namespace Vorn::General {

void PersistentComponent::Awake() { GetGameObject()->KeepAcrossSceneLoads(); }

}  // namespace Vorn::General
