#pragma once
// The tags of one save file: tag to value, sorted by tag (byte order), one value per tag.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/savefile/SaveTagValue.h"

namespace platform {

class SaveTags {
public:
    using Map = std::map<std::string, SaveTagValue, std::less<>>;

    bool Has(std::string_view tag) const { return Find(tag) != nullptr; }
    const SaveTagValue* Find(std::string_view tag) const;

    // Typed reads. A missing tag gives the default quietly; a tag that holds another kind logs
    // a warning and gives the default.
    std::int32_t GetInt(std::string_view tag, std::int32_t defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view tag, std::int64_t defaultValue = 0) const;
    double GetDouble(std::string_view tag, double defaultValue = 0.0) const;
    std::string GetString(std::string_view tag, std::string_view defaultValue = {}) const;

    // Adds the tag or replaces its value (and kind).
    void Set(std::string tag, SaveTagValue value);
    // Sets every tag of `newer` over this one's; other tags stay.
    void Merge(const SaveTags& newer);
    void Clear() { entries.clear(); }

    const Map& Entries() const { return entries; }
    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    bool operator==(const SaveTags&) const = default;

private:
    template <class T>
    T Get(std::string_view tag, T defaultValue) const;

    Map entries;
};

}  // namespace platform
