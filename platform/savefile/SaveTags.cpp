/*
 * Looks up and changes tagged values in a sorted map. The typed getters go through one template
 * that searches by tag and then checks the stored kind, so a missing tag and a wrong kind both end
 * in the caller's default. No conversion takes place: an int32 read as a double also gives the
 * default.
 */
#include "platform/savefile/SaveTags.h"

#include "engine/core/Log.h"

namespace platform {

const SaveTagValue* SaveTags::Find(std::string_view tag) const {
    auto it = entries.find(tag);
    return it == entries.end() ? nullptr : &it->second;
}

template <class T>
T SaveTags::Get(std::string_view tag, T defaultValue) const {
    const SaveTagValue* value = Find(tag);
    if (!value) return defaultValue;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    // An empty value of the wanted kind is built just to learn its variant index, which picks the
    // name for the log: double has index 2, named "double".
    const std::size_t wanted = SaveTagValue(std::in_place_type<T>).index();
    engine::Log::Warning("Save tag \"" + std::string(tag) + "\" holds " + SaveTagKindName(value->index()) + ", not " +
                         SaveTagKindName(wanted) + "; using the default");
    return defaultValue;
}

std::int32_t SaveTags::GetInt(std::string_view tag, std::int32_t defaultValue) const {
    return Get<std::int32_t>(tag, defaultValue);
}

std::int64_t SaveTags::GetInt64(std::string_view tag, std::int64_t defaultValue) const {
    return Get<std::int64_t>(tag, defaultValue);
}

double SaveTags::GetDouble(std::string_view tag, double defaultValue) const { return Get<double>(tag, defaultValue); }

std::string SaveTags::GetString(std::string_view tag, std::string_view defaultValue) const {
    return Get<std::string>(tag, std::string(defaultValue));
}

void SaveTags::Set(std::string tag, SaveTagValue value) { entries.insert_or_assign(std::move(tag), std::move(value)); }

void SaveTags::Merge(const SaveTags& newer) {
    for (const auto& [tag, value] : newer.entries) entries.insert_or_assign(tag, value);
}

}  // namespace platform
