#pragma once
// Memory for the containers of one parsed tree: handed out by bumping a cursor through large
// chunks and given back all at once, when the last holder lets go. Every container made from
// it holds it (through JsonArenaAllocator), so a value taken out of a tree stays valid after
// the rest of the tree is gone. Freeing a single block gives nothing back; a container that
// grows after the reader made it takes its new block from the arena too.
// The count of holders is a plain number: a tree and the values taken from it stay on one
// thread at a time, as everything above the engine runs on the main thread.

#include <cstddef>

namespace Vorn::Serialization {

class JsonArena {
public:
    // Held once by the caller, who lets go with Release. The first chunk is the size given, up
    // to the full size of the later ones (64 KiB), so that the arena of a short text stays small.
    static JsonArena* Make(std::size_t firstChunkBytes);

    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment);

    void Hold() noexcept { ++holders_; }
    // The last holder frees the arena and all its memory.
    void Release() noexcept {
        if (--holders_ == 0) Free();
    }

private:
    struct Chunk {
        Chunk* previous;
        std::size_t bytes;
    };

    explicit JsonArena(std::size_t firstChunkBytes);
    ~JsonArena();

    void AddChunk(std::size_t atLeast);
    // Out of line, so that no caller sees the arena deleted beside its other uses of it.
    void Free() noexcept;

    std::size_t holders_ = 1;
    Chunk* chunk_ = nullptr;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    std::size_t nextChunkBytes_;
};

}  // namespace Vorn::Serialization
