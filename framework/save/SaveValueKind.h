#pragma once
// How SaveValue<T> holds its T. Value kinds (bool, numbers, float vectors) are held as
// themselves; every other T (strings, lists, maps, records) is a reference kind, held behind a
// shared pointer so that it can be null and so that save states can share the very object.

#include <memory>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Vorn::Save {

template <class T>
inline constexpr bool IsSaveValueKind =
    std::is_arithmetic_v<T> || std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3>;

template <class T>
using SaveValueHeld = std::conditional_t<IsSaveValueKind<T>, T, std::shared_ptr<T>>;

}  // namespace Vorn::Save
