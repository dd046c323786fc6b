/*
 * Keeps the object tree: an object holds its children and components in owning vectors, while a
 * root object sits in the root list of a scene record. Creating and reparenting hand one owning
 * pointer to AdoptChild or to the registry's AddRoot, and DetachSelf takes it back out. A change
 * of the active flag first refreshes the cached hierarchy flags, then lets Lifecycle sync the
 * tree. Attaching, adopting, detaching and reordering are reported to the registry through
 * TreeChanged.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

namespace {

bool VisitTree(const GameObject& object, bool includeInactive, const std::function<bool(Component&)>& visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (!visit(*object.GetComponentAt(i))) return false;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = *object.GetChild(i);
        // The child's own flag is enough here: VisitComponentsInTree has already checked the
        // starting object with its parents, and skipping a child skips everything below it.
        if (!includeInactive && !child.ActiveSelf()) continue;
        if (!VisitTree(child, includeInactive, visit)) return false;
    }
    return true;
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto& registry = detail::SceneRegistry::Get();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // Attached before the object joins any list, so the transform is component 0; it stays there,
    // since Destroy refuses transforms.
    object->transform = static_cast<Transform*>(object->Attach(std::make_unique<Transform>()));
    if (registry.buildDepth > 0) {
        object->awaitingBuild = true;
        registry.builtObjects.push_back(object);
    }
    if (parent) {
        parent->AdoptChild(std::move(owned));
    } else {
        registry.AddRoot(registry.TargetForNewObjects(), std::move(owned));
    }
    return object;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // The flags go first because IsActiveAndEnabled reads the cached value, which must be right
    // before any callback runs.
    RefreshHierarchyFlags();
    detail::Lifecycle::SyncTree(*this);
}

Scene GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent) root = root->parent;
    return Scene(root->sceneHandle);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // The walk starts at newParent itself, so it catches the object as its own parent as well as
    // any descendant. Such a loop would leave the subtree owning itself, with no scene holding it.
    for (const GameObject* p = newParent; p; p = p->parent) {
        if (p == this) {
            Log::Error("'" + name + "' cannot be parented under itself or one of its children");
            return;
        }
    }
    auto& registry = detail::SceneRegistry::Get();
    // World placement and scene are read before detaching, because DetachSelf clears the parent
    // and the scene handle that GetScene depends on.
    auto position = transform->Position();
    auto rotation = transform->Rotation();
    auto scale = transform->LossyScale();
    Scene scene = GetScene();

    std::unique_ptr<GameObject> owned = DetachSelf();
    if (newParent) {
        newParent->AdoptChild(std::move(owned));
    } else {
        detail::SceneRecord* record = registry.FindKnown(scene.Handle());
        registry.AddRoot(record ? *record : registry.TargetForNewObjects(), std::move(owned));
    }
    // Otherwise the local values are left as they were, now relative to the new parent.
    if (worldPositionStays) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        Transform* parentTransform = transform->GetParent();
        transform->SetLocalScale(parentTransform ? Vector3::Unscale(scale, parentTransform->LossyScale()) : scale);
    }
    detail::Lifecycle::SyncTree(*this);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    std::size_t from = GetSiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap; an index past the end means
    // the last place.
    std::size_t to = std::min(index, siblings.size() - 1);
    auto first = siblings.begin();
    // In [A, B, C, D], moving B from 1 to 3 rotates positions 1 to 3 and gives [A, C, D, B].
    // Moving D from 3 to 1 rotates the same span the other way and gives [A, D, B, C].
    if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
    if (to < from) std::rotate(first + to, first + from, first + from + 1);
    if (from != to) detail::SceneRegistry::Get().TreeChanged();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child with the name is taken and the search does not come back: with two
        // children named "Panel", only the first one's "Button" can be found.
        for (const auto& child : current->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this object, which counts as not found.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

void GameObject::KeepAcrossSceneLoads() {
    if (parent) {
        Log::Warning("Only root objects are kept across scene loads; '" + name + "' has a parent");
        return;
    }
    auto& registry = detail::SceneRegistry::Get();
    registry.MoveRoot(*this, registry.Persistent());
}

bool GameObject::VisitComponentsInTree(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    return VisitTree(*this, includeInactive, visit);
}

void GameObject::DestroyNow() {
    // Teardown runs while the children and components still exist; the release comes after it.
    detail::Lifecycle::Teardown({this});
    DetachSelf();  // frees this object and everything under it
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject = this;
    components.push_back(std::move(component));
    detail::SceneRegistry::Get().TreeChanged();
    // Comes last so that callbacks find the component already attached, with its owner set.
    if (auto* behaviour = raw->AsBehaviour()) detail::Lifecycle::Sync(*behaviour);
    return raw;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    // A root needs a sceneHandle that resolves to a record, so this must not be called between
    // DetachSelf and the object's next placement.
    return parent ? parent->children : detail::SceneRegistry::Get().FindKnown(sceneHandle)->roots;
}

std::unique_ptr<GameObject> GameObject::DetachSelf() {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    // Moved out before the erase, which would otherwise free this object in the middle of the
    // method. The caller becomes the owner, and dropping the result frees the whole subtree.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    sceneHandle = 0;
    detail::SceneRegistry::Get().TreeChanged();
    return owned;
}

void GameObject::RefreshHierarchyFlags() {
    // Works downwards from the parent's flags, which must already be up to date. After Destroy on
    // an active object, activeInHierarchy stays true while liveInHierarchy turns false for it and
    // everything below.
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    liveInHierarchy = activeInHierarchy && !IsDestroyRequested() && (!parent || parent->liveInHierarchy);
    for (const auto& child : children) child->RefreshHierarchyFlags();
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    // The parent is set before the refresh, which reads the parent's flags.
    child->parent = this;
    child->RefreshHierarchyFlags();
    children.push_back(std::move(child));
    detail::SceneRegistry::Get().TreeChanged();
}

}  // namespace engine
