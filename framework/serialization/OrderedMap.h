#pragma once
// The one map type of the framework: iterates in insertion order, except that an entry added
// after a removal takes the place of the most recently removed entry. Stored texts depend on
// that order, so every map that is written out is one of these.
//
// Entries live in a vector of slots; a removed slot goes on a free list and is reused first.
// Small maps are searched linearly; from kIndexThreshold slots on, an open-addressing index of
// slot numbers (no copies of the keys) keeps lookups constant time.

#include <cassert>
#include <cstdint>
#include <functional>
#include <iterator>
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

template <class K, class V, class Hash = OrderedMapHash<K>, class Equal = std::equal_to<>>
class OrderedMap {
    struct Slot {
        Slot() = default;
        Slot(K&& madeKey, V&& madeValue) : key(std::move(madeKey)), value(std::move(madeValue)), live(true) {}

        K key{};
        V value{};
        std::uint32_t hash = 0;  // kept while the map is indexed; 32 bits keep the slot small
        bool live = false;
    };

public:
    static constexpr std::size_t kIndexThreshold = 8;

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
    OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
        for (auto& entry : entries) Set(entry.first, entry.second);
    }

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // Room for count entries; an empty map that will be large is indexed from its first entry,
    // so filling it never rebuilds the index.
    void Reserve(std::size_t count) {
        slots_.reserve(count);
        if (slots_.empty() && !indexed_ && count >= kIndexThreshold) {
            buckets_.assign(BucketsFor(count), kEmpty);
            indexed_ = true;
        }
    }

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
        return FindSlot(key, indexed_ ? HashOf(key) : 0);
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

    void PlaceInIndex(std::size_t slot) {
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
            // Keep the table at most half full, tombstones counted, so probes stay short.
            if ((size_ + tombstones_) * 2 > buckets_.size())
                BuildIndex();
            else
                PlaceInIndex(slot);
        } else if (slots_.size() >= kIndexThreshold) {
            for (Slot& each : slots_) {
                if (each.live) each.hash = HashOf(each.key);
            }
            BuildIndex();
        }
        return made.value;
    }

    // At most half full, so that filling a reserved map never rebuilds its index.
    static std::size_t BucketsFor(std::size_t count) {
        std::size_t capacity = 16;
        while (capacity < count * 2) capacity *= 2;
        return capacity;
    }

    void BuildIndex() {
        buckets_.assign(BucketsFor(size_), kEmpty);
        tombstones_ = 0;
        indexed_ = true;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].live) PlaceInIndex(i);
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> buckets_;
    std::size_t tombstones_ = 0;
    bool indexed_ = false;
    std::size_t size_ = 0;
};

}  // namespace Vorn
