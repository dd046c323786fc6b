/*
 * Answers questions about a scene by looking its handle up afresh on each call, so a Scene holds
 * no pointer that could dangle; without a record the answer is a neutral value.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

namespace {
detail::SceneRecord* Record(int handle) { return detail::SceneRegistry::Get().FindKnown(handle); }
}  // namespace

std::string Scene::Name() const {
    auto* record = Record(handle);
    return record ? record->name : std::string();
}

int Scene::BuildIndex() const {
    auto* record = Record(handle);
    return record ? record->buildIndex : -1;
}

bool Scene::IsLoaded() const {
    auto* record = Record(handle);
    // Having a record is not enough: isLoaded is set only when the queued load runs, and cleared
    // again on unload.
    return record && record->isLoaded;
}

bool Scene::IsValid() const { return Record(handle) != nullptr; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (auto* record = Record(handle))
        for (const auto& root : record->roots) roots.push_back(root.get());
    return roots;
}

std::size_t Scene::RootCount() const {
    auto* record = Record(handle);
    return record ? record->roots.size() : 0;
}

}  // namespace engine
