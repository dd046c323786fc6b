#pragma once
// The value model of the stored JSON dialect. Objects keep their member order (OrderedMap) and
// are held by shared nodes, so one object may sit in several places of a graph: the writer
// then writes it once with "$id" and refers to it with "$ref" elsewhere. Copying a value is a
// deep copy that keeps the sharing inside the copied graph; Share() is the only way to alias.
// Copying a bare JsonArray or JsonObject copies each element on its own and so loses sharing
// between elements: move containers into place, or copy the JsonValue that holds them.
// Containers live on the heap, or in a JsonArena that each of them holds (the reader's trees);
// copies always go to the heap.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/serialization/JsonArenaAllocator.h"
#include "framework/serialization/OrderedMap.h"

namespace Vorn::Serialization {

class JsonValue;
using JsonArray = std::vector<JsonValue, JsonArenaAllocator<JsonValue>>;
using JsonObject = Vorn::OrderedMap<std::string, JsonValue, OrderedMapHash<std::string>, std::equal_to<>,
                                    JsonArenaAllocator<JsonValue>>;

// The order matches the alternatives of JsonValue's storage.
enum class JsonKind : std::uint8_t { Null, Bool, Integer, Unsigned, Double, Float, String, Array, Object };

class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : data_(value) {}
    // Integers that fit a signed 64-bit integer are Integer; only larger unsigned ones are Unsigned.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) JsonValue(T value) {
        if constexpr (std::is_signed_v<T> || sizeof(T) < sizeof(std::uint64_t)) {
            data_ = static_cast<std::int64_t>(value);
        } else if (value <= static_cast<std::uint64_t>(INT64_MAX)) {
            data_ = static_cast<std::int64_t>(value);
        } else {
            data_ = static_cast<std::uint64_t>(value);
        }
    }
    JsonValue(double value) : data_(value) {}
    // Marked as a float so that the writer uses the 7-digit form.
    JsonValue(float value) : data_(FloatNumber{value}) {}
    JsonValue(std::string value) : data_(std::move(value)) {}
    JsonValue(std::string_view value) : data_(std::string(value)) {}
    JsonValue(const char* value) : data_(std::string(value)) {}
    JsonValue(JsonArray value) : data_(std::move(value)) {}
    JsonValue(JsonObject value) : data_(std::make_shared<JsonObject>(std::move(value))) {}

    static JsonValue MakeArray() { return JsonValue(JsonArray{}); }
    static JsonValue MakeObject() { return JsonValue(JsonObject{}); }

    // Make this value an empty string, array or object in place and give it to be filled, so
    // that a reader builds each value where it stays instead of moving it there. A container
    // takes its memory from arena when one is given.
    std::string& EmplaceString() { return data_.emplace<std::string>(); }
    JsonArray& EmplaceArray(JsonArena* arena = nullptr) {
        return data_.emplace<JsonArray>(JsonArenaAllocator<JsonValue>(arena));
    }
    JsonObject& EmplaceObject(JsonArena* arena = nullptr);

    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    JsonValue(JsonValue&&) noexcept = default;
    JsonValue& operator=(JsonValue&&) noexcept = default;
    ~JsonValue() = default;

    JsonKind Kind() const { return static_cast<JsonKind>(data_.index()); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsNumber() const;

    // Each gives nullptr when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&data_); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&data_); }
    const std::uint64_t* AsUnsigned() const { return std::get_if<std::uint64_t>(&data_); }
    // Double and Float both.
    const double* AsDouble() const;
    const std::string* AsString() const { return std::get_if<std::string>(&data_); }
    const JsonArray* AsArray() const { return std::get_if<JsonArray>(&data_); }
    JsonArray* AsArray() { return std::get_if<JsonArray>(&data_); }
    const JsonObject* AsObject() const;
    JsonObject* AsObject();

    // An object value that aliases this one's node; any other kind gives a plain copy.
    JsonValue Share() const;
    bool SharesNodeWith(const JsonValue& other) const;
    // For the writer: the object's node and whether anything else holds it.
    const JsonObject* Node() const { return AsObject(); }
    bool NodeMayBeShared() const;

    // Structural equality; NaN equals NaN, a Float never equals a Double.
    bool operator==(const JsonValue& other) const;

private:
    struct FloatNumber {
        double value;
        bool operator==(const FloatNumber&) const = default;
    };
    using NodePtr = std::shared_ptr<JsonObject>;
    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, FloatNumber, std::string,
                                 JsonArray, NodePtr>;

    class Copier;

    Storage data_;
};

}  // namespace Vorn::Serialization
