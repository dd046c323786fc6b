#pragma once
// The one map type of the framework: iterates in insertion order, except that an entry added
// after a removal takes the place of the most recently removed entry. Stored texts depend on
// that order, so every map that is written out is one of these.
//
// Entries live in a vector of slots; a removed slot goes on a free list and is reused first.
// Small maps are searched linearly; from kIndexThreshold slots on, an open-addressing index of
// slot numbers (no copies of the keys) keeps lookups constant time. A map filled by AppendNew
// (as the JSON reader fills its objects) gets that index only at its kScansBeforeIndex + 1st
// lookup: maps that are only iterated, or asked once or twice, never pay for one. Building it
// from a const lookup changes the map, so lookups are not safe from two threads at once.

#include <cassert>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorn {

// Hashing that lets string-keyed maps be searched with a string_view.
template <class K>
struct OrderedMapHash : std::hash<K> {};

template <>
struct OrderedMapHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Allocator gives the slots' memory (rebound to the slot type); a map copied by its copy
// constructor takes what the allocator's select_on_container_copy_construction gives.
template <class K, class V, class Hash = OrderedMapHash<K>, class Equal = std::equal_to<>,
          class Allocator = std::allocator<V>>
class OrderedMap {
    struct Slot {
        Slot() = default;
        template <class KeyArg>
        Slot(KeyArg&& madeKey, V&& madeValue)
            : key(std::forward<KeyArg>(madeKey)), value(std::move(madeValue)), live(true) {}
        template <class KeyArg>
        Slot(std::in_place_t, KeyArg&& madeKey) : key(std::forward<KeyArg>(madeKey)), live(true) {}

        K key{};
        V value{};
        mutable std::uint32_t hash = 0;  // kept while the map is indexed; 32 bits keep the slot small
        bool live = false;
    };

public:
    static constexpr std::size_t kIndexThreshold = 8;
    static constexpr std::uint8_t kScansBeforeIndex = 2;

    // What iteration yields: the key is read-only, the value may be changed in place.
    template <class Value>
    struct EntryRef {
        const K& key;
        Value& value;
    };

    template <bool IsConst>
    class Iterator {
        using SlotType = std::conditional_t<IsConst, const Slot, Slot>;
        using Value = std::conditional_t<IsConst, const V, V>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = EntryRef<Value>;
        using difference_type = std::ptrdiff_t;

        Iterator(SlotType* slot, SlotType* end) : slot_(slot), end_(end) { SkipHoles(); }
        EntryRef<Value> operator*() const { return {slot_->key, slot_->value}; }
        Iterator& operator++() {
            ++slot_;
            SkipHoles();
            return *this;
        }
        bool operator==(const Iterator& other) const { return slot_ == other.slot_; }
        bool operator!=(const Iterator& other) const { return slot_ != other.slot_; }

    private:
        void SkipHoles() {
            while (slot_ != end_ && !slot_->live) ++slot_;
        }
        SlotType* slot_;
        SlotType* end_;
    };

    OrderedMap() = default;
    explicit OrderedMap(const Allocator& allocator) : slots_(SlotAllocator(allocator)) {}
    OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
        for (auto& entry : entries) Set(entry.first, entry.second);
    }

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // Room for count entries.
    void Reserve(std::size_t count) { slots_.reserve(count); }

    // Appends an entry whose key the caller knows is not in the map, without looking it up;
    // the key is made in its slot from key, the value from value or else default-made.
    template <class Key>
    V& AppendNew(Key&& key, V&& value) {
        slots_.emplace_back(std::forward<Key>(key), std::move(value));
        return Appended();
    }
    template <class Key>
    V& AppendNew(Key&& key) {
        slots_.emplace_back(std::in_place, std::forward<Key>(key));
        return Appended();
    }

    Allocator get_allocator() const { return Allocator(slots_.get_allocator()); }

    template <class Key>
    bool Contains(const Key& key) const {
        return FindSlot(key) != kNone;
    }

    template <class Key>
    V* Find(const Key& key) {
        std::size_t slot = FindSlot(key);
        return slot == kNone ? nullptr : &slots_[slot].value;
    }
    template <class Key>
    const V* Find(const Key& key) const {
        std::size_t slot = FindSlot(key);
        return slot == kNone ? nullptr : &slots_[slot].value;
    }

    // Inserts or replaces; a replaced entry keeps its place.
    template <class Key>
    V& Set(Key&& key, V&& value) {
        IndexIfDue();
        const std::uint32_t hash = indexed_ ? HashOf(key) : 0;
        std::size_t slot = FindSlot(key, hash);
        if (slot != kNone) {
            slots_[slot].value = std::move(value);
            return slots_[slot].value;
        }
        return Insert(K(std::forward<Key>(key)), std::move(value), hash);
    }
    template <class Key>
    V& Set(Key&& key, const V& value) {
        return Set(std::forward<Key>(key), V(value));
    }

    // Inserts only when the key is new; returns false (and changes nothing) otherwise.
    template <class Key>
    bool Add(Key&& key, V value) {
        if (FindSlot(key) != kNone) return false;
        Insert(K(std::forward<Key>(key)), std::move(value));
        return true;
    }

    // The value under the key, default-made and inserted when absent.
    template <class Key>
    V& operator[](Key&& key) {
        std::size_t slot = FindSlot(key);
        if (slot != kNone) return slots_[slot].value;
        return Insert(K(std::forward<Key>(key)), V{});
    }

    template <class Key>
    bool Remove(const Key& key) {
        std::size_t slot = FindSlot(key);
        if (slot == kNone) return false;
        if (indexed_) {
            buckets_[BucketOf(slot)] = kTombstone;
            ++tombstones_;
        }
        slots_[slot] = Slot{};
        freeSlots_.push_back(static_cast<std::uint32_t>(slot));
        --size_;
        return true;
    }

    void Clear() {
        slots_.clear();
        freeSlots_.clear();
        buckets_.clear();
        tombstones_ = 0;
        indexed_ = false;
        lookups_ = 0;
        size_ = 0;
    }

    // A copy with the same slots, holes and free list, each value made by copyValue(value).
    template <class CopyValue>
    OrderedMap CopyWith(CopyValue&& copyValue) const {
        OrderedMap copy;
        copy.slots_.reserve(slots_.size());
        for (const Slot& slot : slots_) {
            Slot& made = copy.slots_.emplace_back();
            if (!slot.live) continue;
            made.key = slot.key;
            made.value = copyValue(slot.value);
            made.hash = slot.hash;
            made.live = true;
        }
        copy.freeSlots_ = freeSlots_;
        copy.size_ = size_;
        if (indexed_) copy.BuildIndex();
        return copy;
    }

    auto begin() { return Iterator<false>(slots_.data(), slots_.data() + slots_.size()); }
    auto end() { return Iterator<false>(slots_.data() + slots_.size(), slots_.data() + slots_.size()); }
    auto begin() const { return Iterator<true>(slots_.data(), slots_.data() + slots_.size()); }
    auto end() const { return Iterator<true>(slots_.data() + slots_.size(), slots_.data() + slots_.size()); }

    // Same entries in the same order.
    bool operator==(const OrderedMap& other) const {
        if (size_ != other.size_) return false;
        auto mine = begin();
        for (auto theirs = other.begin(); theirs != other.end(); ++theirs, ++mine) {
            if (!Equal{}((*mine).key, (*theirs).key) || !((*mine).value == (*theirs).value)) return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static constexpr std::uint32_t kEmpty = 0;  // buckets hold slot + 1
    static constexpr std::uint32_t kTombstone = UINT32_MAX;

    template <class Key>
    static std::uint32_t HashOf(const Key& key) {
        return static_cast<std::uint32_t>(Hash{}(key));
    }

    template <class Key>
    std::size_t FindSlot(const Key& key) const {
        IndexIfDue();
        return FindSlot(key, indexed_ ? HashOf(key) : 0);
    }

    // A large map without an index (filled by AppendNew) gets one once scanning it has been
    // asked for often enough.
    void IndexIfDue() const {
        if (indexed_ || slots_.size() < kIndexThreshold || ++lookups_ <= kScansBeforeIndex) return;
        HashAndIndex();
    }

    void HashAndIndex() const {
        for (const Slot& each : slots_) {
            if (each.live) each.hash = HashOf(each.key);
        }
        BuildIndex();
    }

    // hash is the key's hash when the map is indexed, else unused.
    template <class Key>
    std::size_t FindSlot(const Key& key, std::uint32_t hash) const {
        if (!indexed_) {
            for (std::size_t i = 0; i < slots_.size(); ++i) {
                if (slots_[i].live && Equal{}(slots_[i].key, key)) return i;
            }
            return kNone;
        }
        const std::size_t mask = buckets_.size() - 1;
        for (std::size_t bucket = hash & mask;; bucket = (bucket + 1) & mask) {
            const std::uint32_t entry = buckets_[bucket];
            if (entry == kEmpty) return kNone;
            if (entry == kTombstone) continue;
            const Slot& slot = slots_[entry - 1];
            if (slot.hash == hash && Equal{}(slot.key, key)) return entry - 1;
        }
    }

    // The bucket that holds a live slot of an indexed map.
    std::size_t BucketOf(std::size_t slot) const {
        const std::size_t mask = buckets_.size() - 1;
        for (std::size_t bucket = slots_[slot].hash & mask;; bucket = (bucket + 1) & mask) {
            if (buckets_[bucket] == slot + 1) return bucket;
        }
    }

    void PlaceInIndex(std::size_t slot) const {
        const std::size_t mask = buckets_.size() - 1;
        std::size_t bucket = slots_[slot].hash & mask;
        while (buckets_[bucket] != kEmpty && buckets_[bucket] != kTombstone) bucket = (bucket + 1) & mask;
        if (buckets_[bucket] == kTombstone) --tombstones_;
        buckets_[bucket] = static_cast<std::uint32_t>(slot + 1);
    }

    V& Insert(K&& key, V&& value) {
        const std::uint32_t hash = indexed_ ? HashOf(key) : 0;
        return Insert(std::move(key), std::move(value), hash);
    }

    V& Insert(K&& key, V&& value, std::uint32_t hash) {
        std::size_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[slot] = Slot(std::move(key), std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::move(key), std::move(value));
        }
        Slot& made = slots_[slot];
        ++size_;
        if (indexed_) {
            made.hash = hash;
            GrowOrPlace(slot);
        } else if (slots_.size() >= kIndexThreshold) {
            HashAndIndex();
        }
        return made.value;
    }

    V& Appended() {
        const std::size_t slot = slots_.size() - 1;
        ++size_;
        if (indexed_) {
            slots_[slot].hash = HashOf(slots_[slot].key);
            GrowOrPlace(slot);
        }
        return slots_[slot].value;
    }

    // Keeps the table at most half full, tombstones counted, so probes stay short.
    void GrowOrPlace(std::size_t slot) {
        if ((size_ + tombstones_) * 2 > buckets_.size())
            BuildIndex();
        else
            PlaceInIndex(slot);
    }

    // At least twice the count: at most half full.
    static std::size_t BucketsFor(std::size_t count) {
        std::size_t capacity = 16;
        while (capacity < count * 2) capacity *= 2;
        return capacity;
    }

    void BuildIndex() const {
        buckets_.assign(BucketsFor(size_), kEmpty);
        tombstones_ = 0;
        indexed_ = true;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].live) PlaceInIndex(i);
        }
    }

    using SlotAllocator = typename std::allocator_traits<Allocator>::template rebind_alloc<Slot>;

    std::vector<Slot, SlotAllocator> slots_;
    std::vector<std::uint32_t> freeSlots_;
    mutable std::vector<std::uint32_t> buckets_;
    mutable std::size_t tombstones_ = 0;
    mutable bool indexed_ = false;
    mutable std::uint8_t lookups_ = 0;  // of a large map while it has no index
    std::size_t size_ = 0;
};

}  // namespace Vorn
