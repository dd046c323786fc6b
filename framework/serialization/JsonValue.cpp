/*
 * Copies, aliases and compares JSON values whose objects sit behind reference-counted nodes. Copy
 * construction and assignment both run a fresh Copier over the whole tree, so sharing is kept
 * within one copy but never with the source. Share is the exception: it copies only the node
 * pointer, and later changes show through both values. The use count of a node is what tells the
 * copier, and callers of NodeMayBeShared, that it may be met again.
 */
#include "framework/serialization/JsonValue.h"

#include <cmath>
#include <unordered_map>

namespace Vorn::Serialization {

// Deep copy that maps each shared node of the source to one node of the copy, so a graph
// full of references is copied in linear time and keeps its shape.
class JsonValue::Copier {
public:
    JsonValue Copy(const JsonValue& source) {
        JsonValue copy;
        if (const auto* array = std::get_if<JsonArray>(&source.data_)) {
            JsonArray items;
            items.reserve(array->size());
            for (const JsonValue& item : *array) items.push_back(Copy(item));
            copy.data_ = std::move(items);
        } else if (const auto* node = std::get_if<NodePtr>(&source.data_)) {
            copy.data_ = CopyNode(*node);
        } else {
            copy.data_ = source.data_;
        }
        return copy;
    }

private:
    NodePtr CopyNode(const NodePtr& node) {
        // A node with one owner cannot be met twice, so it skips the map. With an array that holds
        // one node twice, the count is 2: the first visit stores the copy and the second returns
        // it.
        bool shared = node.use_count() > 1;
        if (shared) {
            auto found = copies_.find(node.get());
            if (found != copies_.end()) return found->second;
        }
        auto copy =
            std::make_shared<JsonObject>(node->CopyWith([this](const JsonValue& value) { return Copy(value); }));
        if (shared) copies_.emplace(node.get(), copy);
        return copy;
    }

    std::unordered_map<const JsonObject*, NodePtr> copies_;
};

JsonValue::JsonValue(const JsonValue& other) : data_(Copier().Copy(other).data_) {}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    // The copy is complete before the old data_ is released, so other may be an element inside
    // this value.
    if (this != &other) data_ = Copier().Copy(other).data_;
    return *this;
}

JsonObject& JsonValue::EmplaceObject(JsonArena* arena) {
    if (!arena) return *data_.emplace<NodePtr>(std::make_shared<JsonObject>());
    const JsonArenaAllocator<JsonValue> allocator(arena);
    // The allocator is passed twice: first for the node itself, then as the constructor argument
    // of the JsonObject, for its own storage.
    return *data_.emplace<NodePtr>(std::allocate_shared<JsonObject>(allocator, allocator));
}

bool JsonValue::IsNumber() const {
    JsonKind kind = Kind();
    return kind == JsonKind::Integer || kind == JsonKind::Unsigned || kind == JsonKind::Double ||
           kind == JsonKind::Float;
}

const double* JsonValue::AsDouble() const {
    if (const auto* number = std::get_if<double>(&data_)) return number;
    if (const auto* number = std::get_if<FloatNumber>(&data_)) return &number->value;
    return nullptr;
}

const JsonObject* JsonValue::AsObject() const {
    const auto* node = std::get_if<NodePtr>(&data_);
    return node ? node->get() : nullptr;
}

JsonObject* JsonValue::AsObject() {
    auto* node = std::get_if<NodePtr>(&data_);
    return node ? node->get() : nullptr;
}

JsonValue JsonValue::Share() const {
    const auto* node = std::get_if<NodePtr>(&data_);
    // Only objects have a node to alias; an array is deep-copied here, including the objects in
    // it.
    if (!node) return *this;
    JsonValue alias;
    alias.data_ = *node;
    return alias;
}

bool JsonValue::SharesNodeWith(const JsonValue& other) const {
    const JsonObject* mine = AsObject();
    return mine != nullptr && mine == other.AsObject();
}

bool JsonValue::NodeMayBeShared() const {
    const auto* node = std::get_if<NodePtr>(&data_);
    // Counts every owner, also a Share result held outside the graph, so true does not prove that
    // the graph reaches the node twice.
    return node && node->use_count() > 1;
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Equal kinds are required first, so Integer 1 differs from Double 1.0, and the pointers taken
    // from other below cannot be null.
    if (data_.index() != other.data_.index()) return false;
    if (const double* mine = AsDouble()) {
        const double theirs = *other.AsDouble();
        return *mine == theirs || (std::isnan(*mine) && std::isnan(theirs));
    }
    if (const JsonObject* mine = AsObject()) return mine == other.AsObject() || *mine == *other.AsObject();
    if (const JsonArray* mine = AsArray()) return *mine == *other.AsArray();
    return data_ == other.data_;
}

}  // namespace Vorn::Serialization
