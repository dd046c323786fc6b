#include "framework/serialization/JsonArena.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

namespace Vorn::Serialization {

namespace {

// Later chunks stay below the size at which the system allocator maps pages for each one.
constexpr std::size_t kLargestChunk = 64 * 1024;
constexpr std::size_t kCachedChunks = 8;

// Full-size chunks of arenas that are gone, kept for the thread's next arenas: reading one
// document after another would otherwise give the pages back to the system and fault them in
// again for each.
class ChunkCache {
public:
    ChunkCache() = default;
    ChunkCache(const ChunkCache&) = delete;
    ChunkCache& operator=(const ChunkCache&) = delete;
    ~ChunkCache() {
        while (count_ > 0) ::operator delete(chunks_[--count_]);
    }

    void* Take() { return count_ > 0 ? chunks_[--count_] : nullptr; }
    bool Keep(void* chunk) {
        if (count_ == kCachedChunks) return false;
        chunks_[count_++] = chunk;
        return true;
    }

private:
    std::array<void*, kCachedChunks> chunks_{};
    std::size_t count_ = 0;
};

thread_local ChunkCache cachedChunks;

}  // namespace

JsonArena* JsonArena::Make(std::size_t firstChunkBytes) { return new JsonArena(firstChunkBytes); }

JsonArena::JsonArena(std::size_t firstChunkBytes) : nextChunkBytes_(std::min(firstChunkBytes, kLargestChunk)) {}

JsonArena::~JsonArena() {
    while (chunk_) {
        Chunk* previous = chunk_->previous;
        if (chunk_->bytes != kLargestChunk || !cachedChunks.Keep(chunk_)) ::operator delete(chunk_);
        chunk_ = previous;
    }
}

void JsonArena::Free() noexcept { delete this; }

void* JsonArena::Allocate(std::size_t bytes, std::size_t alignment) {
    auto aligned = [&] {
        const auto at = reinterpret_cast<std::uintptr_t>(cursor_);
        return reinterpret_cast<char*>((at + alignment - 1) & ~(alignment - 1));
    };
    char* start = aligned();
    if (!cursor_ || start > end_ || static_cast<std::size_t>(end_ - start) < bytes) {
        AddChunk(bytes + alignment);
        start = aligned();
    }
    cursor_ = start + bytes;
    return start;
}

void JsonArena::AddChunk(std::size_t atLeast) {
    const std::size_t bytes = std::max(nextChunkBytes_, atLeast);
    nextChunkBytes_ = kLargestChunk;
    void* block = bytes == kLargestChunk ? cachedChunks.Take() : nullptr;
    auto* chunk = static_cast<Chunk*>(block ? block : ::operator new(sizeof(Chunk) + bytes));
    chunk->previous = chunk_;
    chunk->bytes = bytes;
    chunk_ = chunk;
    cursor_ = reinterpret_cast<char*>(chunk + 1);
    end_ = cursor_ + bytes;
}

}  // namespace Vorn::Serialization
