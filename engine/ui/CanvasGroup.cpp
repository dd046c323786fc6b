#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups that apply to an object, nearest first; stops after one that
// ignores its parents.
template <class Visit>
void ForEachApplyingGroup(const GameObject* object, Visit&& visit) {
    for (const GameObject* o = object; o; o = o->GetParent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachApplyingGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachApplyingGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachApplyingGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine
