#pragma once
// Equal down to the bit: what was made from equal inputs is equal, which float comparison does
// not promise (-0 equals +0, NaN equals nothing).

#include <cstring>
#include <type_traits>
#include <vector>

namespace app {

template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace app
