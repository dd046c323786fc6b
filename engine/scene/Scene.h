#pragma once
// A scene's identity: a handle that the scene manager resolves. Copies compare equal when they
// name the same scene. A scene that was unloaded (or never existed) is not valid: its name is
// empty and its build index -1.

#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
struct Lifecycle;
struct SceneRegistry;
}  // namespace detail

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle(handle) {}

    int Handle() const { return handle; }
    std::string Name() const;
    // Position in the build list; -1 for the persistent scene and scenes made in code.
    int BuildIndex() const;
    bool IsLoaded() const;
    bool IsValid() const;

    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const;

    bool operator==(const Scene&) const = default;

private:
    int handle = 0;
};

}  // namespace engine
