#pragma once
// The allocator of the value model's containers: from a JsonArena when given one (the reader's
// trees), else from the heap. Each instance holds its arena, so a container keeps the memory of
// its blocks alive wherever it is moved. Copies of a container go to the heap.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "framework/serialization/JsonArena.h"

namespace Vorn::Serialization {

template <class T>
class JsonArenaAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    JsonArenaAllocator() noexcept = default;
    explicit JsonArenaAllocator(JsonArena* arena) noexcept : arena_(arena) { HoldArena(); }
    JsonArenaAllocator(const JsonArenaAllocator& other) noexcept : arena_(other.arena_) { HoldArena(); }
    template <class U>
    JsonArenaAllocator(const JsonArenaAllocator<U>& other) noexcept : arena_(other.Arena()) {
        HoldArena();
    }
    JsonArenaAllocator& operator=(const JsonArenaAllocator& other) noexcept {
        if (arena_ != other.arena_) {
            ReleaseArena();
            arena_ = other.arena_;
            HoldArena();
        }
        return *this;
    }
    ~JsonArenaAllocator() { ReleaseArena(); }

    T* allocate(std::size_t count) {
        if (!arena_) return std::allocator<T>().allocate(count);
        return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (!arena_) std::allocator<T>().deallocate(block, count);
    }

    JsonArenaAllocator select_on_container_copy_construction() const noexcept { return JsonArenaAllocator(); }

    JsonArena* Arena() const noexcept { return arena_; }

    template <class U>
    bool operator==(const JsonArenaAllocator<U>& other) const noexcept {
        return arena_ == other.Arena();
    }

private:
    void HoldArena() noexcept {
        if (arena_) arena_->Hold();
    }
    void ReleaseArena() noexcept {
        if (arena_) arena_->Release();
    }

    JsonArena* arena_ = nullptr;
};

}  // namespace Vorn::Serialization
