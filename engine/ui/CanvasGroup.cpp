#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Visits the group when it applies; false once the groups above it no longer do.
template <class Visit>
bool Apply(const CanvasGroup& group, Visit& visit) {
    if (!group.Enabled()) return true;
    visit(group);
    return !group.ignoreParentGroups;
}

// Visits the enabled groups that apply to an object, nearest first; stops after one that
// ignores its parents.
template <class Visit>
void ForEachApplyingGroup(const GameObject* object, Visit&& visit) {
    for (const GameObject* o = object; o; o = o->GetParent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (!Apply(*group, visit)) return;
}

template <class Visit>
void ForEachApplyingGroup(CanvasGroupsAbove groups, Visit&& visit) {
    for (const CanvasGroup* group : groups)
        if (!Apply(*group, visit)) return;
}

template <class Groups>
float Alpha(Groups&& groups) {
    float alpha = 1.0f;
    ForEachApplyingGroup(groups, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

template <class Groups>
bool Interaction(Groups&& groups) {
    bool allowed = true;
    ForEachApplyingGroup(groups, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) { return Alpha(object); }

float CanvasGroup::EffectiveAlpha(CanvasGroupsAbove groups) { return Alpha(groups); }

bool CanvasGroup::AllowsInteraction(const GameObject* object) { return Interaction(object); }

bool CanvasGroup::AllowsInteraction(CanvasGroupsAbove groups) { return Interaction(groups); }

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachApplyingGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine
