#pragma once
// A map kept as an ordered list of key-value pairs, the form an editor shows and the engine's
// own serializer stores, with a key-to-position index built on the first lookup. The list is
// the truth: after the engine fills it, OnAfterDeserialize drops the index so that the next
// lookup rebuilds it. A list edited by hand may hold a key twice; the index then points at
// the last one.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/serialization/OrderedMap.h"

namespace Vorn::Serialization {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    struct SerializableKeyValuePair {
        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        void SetValue(TValue value) { Value = std::move(value); }

        TKey Key{};
        TValue Value{};
    };
    using Pair = SerializableKeyValuePair;

    static SerializableDictionary FromDictionary(const OrderedMap<TKey, TValue>& fromDictionary) {
        SerializableDictionary made;
        for (const auto& entry : fromDictionary) made.Add(entry.key, entry.value);
        return made;
    }
    // One entry per distinct key, in list order, with the value the index finds for it.
    static OrderedMap<TKey, TValue> ToDictionary(const SerializableDictionary& fromSerializableDictionary) {
        OrderedMap<TKey, TValue> map;
        for (const TKey& key : fromSerializableDictionary.Keys()) map.Set(key, fromSerializableDictionary.At(key));
        return map;
    }

    // ---- The engine's store and load callbacks
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() { keyPositions.reset(); }
    // The stored list, for the engine and editor to fill; call OnAfterDeserialize afterwards.
    std::vector<Pair>& StoredList() { return list; }

    // ---- Lookup
    // A missing key is a contract error, as with std::map::at; TryGetValue is the checking form.
    const TValue& At(const TKey& key) const {
        const auto found = KeyPositions().find(key);
        if (found == KeyPositions().end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return list[found->second].Value;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = KeyPositions().find(key);
        if (found == KeyPositions().end()) {
            value = TValue{};
            return false;
        }
        value = list[found->second].Value;
        return true;
    }
    bool ContainsKey(const TKey& key) const { return KeyPositions().contains(key); }
    // The value is not compared.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.Key); }
    std::size_t Count() const { return list.size(); }
    bool IsReadOnly() const { return false; }
    // Snapshots in list order.
    std::vector<TKey> Keys() const {
        return Project([](const Pair& pair) { return pair.Key; });
    }
    std::vector<TValue> Values() const {
        return Project([](const Pair& pair) { return pair.Value; });
    }

    // ---- Changes
    // The indexer's set: an existing key keeps its place, a new one is appended.
    void Set(const TKey& key, TValue value) {
        auto& positions = KeyPositions();
        if (const auto found = positions.find(key); found != positions.end()) {
            list[found->second].SetValue(std::move(value));
            return;
        }
        positions[key] = static_cast<std::uint32_t>(list.size());
        list.emplace_back(key, std::move(value));
    }
    // A key already present is refused with an error log line and adds nothing.
    bool Add(const TKey& key, TValue value) {
        auto& positions = KeyPositions();
        if (positions.contains(key)) {
            if (engine::Platform::IsPlaying())
                engine::Log::Error("An element with the same key already exists in the dictionary.");
            else
                engine::Log::Error("Could not add key to serializable dictionary because the key already exists: " +
                                   KeyText(key));
            return false;
        }
        positions[key] = static_cast<std::uint32_t>(list.size());
        list.emplace_back(key, std::move(value));
        return true;
    }
    bool Add(const Pair& pair) { return Add(pair.Key, pair.Value); }
    bool Remove(const TKey& key) {
        auto& positions = KeyPositions();
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const std::uint32_t position = found->second;
        positions.erase(found);
        list.erase(list.begin() + position);
        for (std::size_t i = position; i < list.size(); ++i) positions[list[i].Key] = static_cast<std::uint32_t>(i);
        return true;
    }
    // The value is not compared.
    bool Remove(const Pair& pair) { return Remove(pair.Key); }
    void Clear() {
        list.clear();
        KeyPositions().clear();
    }
    // The pairs in list order from arrayIndex on; false, with an error log line naming
    // "arrayIndex", when they do not fit.
    bool CopyTo(std::span<Pair> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < list.size()) {
            engine::Log::Error("SerializableDictionary: the array is too small from arrayIndex " +
                               std::to_string(arrayIndex) + " on for " + std::to_string(list.size()) + " pairs");
            return false;
        }
        for (std::size_t i = 0; i < list.size(); ++i) array[arrayIndex + i] = list[i];
        return true;
    }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    using Index = std::unordered_map<TKey, std::uint32_t>;

    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_arithmetic_v<TKey>)
            return std::to_string(key);
        else
            return std::string(key);
    }

    Index& KeyPositions() const {
        if (!keyPositions) keyPositions = MakeKeyPositions();
        return *keyPositions;
    }
    Index MakeKeyPositions() const {
        Index positions(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) positions[list[i].Key] = static_cast<std::uint32_t>(i);
        return positions;
    }

    template <class F>
    auto Project(F take) const {
        std::vector<std::remove_cvref_t<decltype(take(list.front()))>> items;
        items.reserve(list.size());
        for (const Pair& pair : list) items.push_back(take(pair));
        return items;
    }

    std::vector<Pair> list;
    mutable std::optional<Index> keyPositions;
};

}  // namespace Vorn::Serialization
