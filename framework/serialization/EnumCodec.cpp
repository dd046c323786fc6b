/*
 * Turns enumeration numbers into text and back through the registered enumerators. Both writers
 * share one name lookup, which tries an exact enumerator first and splits into flags only when
 * that fails; they differ in the fallback, a JSON integer or its digits. Reading first gathers a
 * 64-bit number from a text or an integer, and only then has the shape store it, so a text that
 * fails to parse leaves the caller's value untouched.
 */
#include "framework/serialization/EnumCodec.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Vorn::Serialization {

namespace {

using engine::Enumerator;

const Enumerator* Named(const engine::TypeInfo& type, std::int64_t number) {
    for (const Enumerator& enumerator : type.Enumerators())
        if (enumerator.value == number) return &enumerator;
    return nullptr;
}

// Flags from the largest down, each taken when all its bits are still to be named.
std::optional<std::string> FlagNames(const engine::TypeInfo& type, std::int64_t number) {
    std::vector<const Enumerator*> flags;
    // A zero enumerator has no bits to miss, so it would match every number and is left out.
    for (const Enumerator& enumerator : type.Enumerators())
        if (enumerator.value != 0) flags.push_back(&enumerator);
    // Largest first lets a combined enumerator claim its bits before its parts do: with Read 1,
    // Write 2, ReadWrite 3 and Execute 4, the number 7 takes Execute, then ReadWrite, and is
    // written "ReadWrite,Execute".
    std::sort(flags.begin(), flags.end(), [](const Enumerator* a, const Enumerator* b) { return a->value > b->value; });
    std::vector<const Enumerator*> taken;
    std::int64_t rest = number;
    for (const Enumerator* flag : flags) {
        if ((rest & flag->value) != flag->value) continue;
        taken.push_back(flag);
        rest &= ~flag->value;
    }
    // Bits left over would be lost on reading back, so no names are given at all; nothing taken
    // with no rest means zero.
    if (rest != 0 || taken.empty()) return std::nullopt;
    std::string names;
    for (auto flag = taken.rbegin(); flag != taken.rend(); ++flag) names += (names.empty() ? "" : ",") + (*flag)->name;
    return names;
}

std::optional<std::string> NamesOf(const engine::TypeInfo& type, std::int64_t number) {
    if (const Enumerator* named = Named(type, number)) return named->name;
    if (!type.IsFlags()) return std::nullopt;
    return FlagNames(type, number);
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::int64_t> ValueOfPart(const engine::TypeInfo& type, std::string_view part) {
    for (const Enumerator& enumerator : type.Enumerators())
        if (enumerator.name == part) return enumerator.value;
    std::int64_t number = 0;
    const auto parsed = std::from_chars(part.data(), part.data() + part.size(), number);
    // Parsing stops at the first character that is no digit, so the end is checked too: "12x" is
    // refused, not read as 12.
    if (part.empty() || parsed.ec != std::errc{} || parsed.ptr != part.data() + part.size()) return std::nullopt;
    return number;
}

JsonResult<std::int64_t> ParseText(const engine::TypeInfo& type, std::string_view text) {
    std::int64_t number = 0;
    std::size_t parts = 0;
    // The bound includes the text's end so that the empty piece after a trailing comma is visited:
    // "Read," fails instead of passing as Read.
    for (std::size_t start = 0; start <= text.size(); ++parts) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::optional<std::int64_t> value = ValueOfPart(type, Trimmed(text.substr(start, end - start)));
        if (!value)
            return MakeJsonError("The text \"" + std::string(text) + "\" names no value of " + type.FullName() + ".");
        number |= *value;
        start = end + 1;
    }
    // Parts are counted, not distinct values, so even one name given twice is refused for a type
    // without flags.
    if (parts > 1 && !type.IsFlags())
        return MakeJsonError("The text \"" + std::string(text) + "\" names more than one value of " + type.FullName() +
                             ", which are not flags.");
    return number;
}

JsonResult<std::int64_t> NumberOf(const engine::TypeInfo& type, const JsonValue& json) {
    if (const std::string* text = json.AsString()) return ParseText(type, *text);
    if (const std::int64_t* number = json.AsInteger()) return *number;
    return MakeJsonError("Expected the name of a value of " + type.FullName() + ".");
}

}  // namespace

JsonValue EnumCodec::Write(const engine::TypeInfo& type, const engine::ValueShape& shape, const void* value) {
    const std::int64_t number = shape.enumNumber(value);
    if (std::optional<std::string> names = NamesOf(type, number)) return JsonValue(std::move(*names));
    return JsonValue(number);
}

std::string EnumCodec::WriteText(const engine::TypeInfo& type, const engine::ValueShape& shape, const void* value) {
    const std::int64_t number = shape.enumNumber(value);
    return NamesOf(type, number).value_or(std::to_string(number));
}

JsonStatus EnumCodec::Read(const engine::TypeInfo& type, const engine::ValueShape& shape, const JsonValue& json,
                           void* out) {
    JsonResult<std::int64_t> number = NumberOf(type, json);
    if (!number) return JsonError{number.Error()};
    if (!shape.setEnumNumber(out, number.Value()))
        return MakeJsonError("The value " + std::to_string(number.Value()) + " is outside the range of " +
                             type.FullName() + ".");
    return JsonDone{};
}

}  // namespace Vorn::Serialization
