#pragma once
// A template is a builder that makes an object tree in code; Instantiate makes a fresh copy by
// calling it. Awake and OnEnable of the new objects run once the whole tree is built.
//
//   const engine::Template coin{"Coin", [](engine::GameObject& root) {
//       root.AddComponent<Spinner>();
//       engine::GameObject::Create("Glow", &root);
//   }};
//   engine::Instantiate(coin, board);

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace engine {

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// The new root is named after the template and placed under `parent` (or as a root of the
// active scene) with the local placement the builder gives it.
GameObject* Instantiate(const Template& from, GameObject* parent = nullptr);

// The first T on the new root, or nullptr.
template <class T>
T* Instantiate(const Template& from, GameObject* parent = nullptr) {
    return Instantiate(from, parent)->GetComponent<T>();
}

}  // namespace engine
