#include "game/core/TuningDocument.h"

#include <exception>
#include <vector>

namespace {

using Json = nlohmann::json;
using Event = Json::parse_event_t;

// One open object or list and the member or element being read in it.
struct OpenEntry {
    bool list = false;
    std::size_t index = 0;
    std::string key;
};

std::string PathOf(const std::vector<OpenEntry>& open) {
    std::string path;
    for (const OpenEntry& entry : open) {
        if (entry.list)
            path += "[" + std::to_string(entry.index) + "]";
        else if (!entry.key.empty())
            path += (path.empty() ? "" : ".") + entry.key;
    }
    return path.empty() ? "file" : path;
}

// Follows the parser through the document; a finished value moves its list to the next index.
bool Follow(std::vector<OpenEntry>& open, Event event, const Json& parsed) {
    switch (event) {
        case Event::object_start:
            open.push_back({});
            break;
        case Event::array_start:
            open.push_back({.list = true});
            break;
        case Event::key:
            open.back().key = parsed.get_ref<const std::string&>();
            break;
        case Event::object_end:
        case Event::array_end:
            open.pop_back();
            [[fallthrough]];
        case Event::value:
            if (!open.empty() && open.back().list) ++open.back().index;
            break;
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> TuningDocument::Parse(std::string_view text, Failure& failure) {
    std::vector<OpenEntry> open;
    try {
        return Json::parse(text,
                           [&open](int /*depth*/, Event event, Json& parsed) { return Follow(open, event, parsed); });
    } catch (const std::exception& e) {  // the library's own errors and any other, such as memory
        failure = {PathOf(open), std::string("cannot be read as JSON: ") + e.what()};
        return std::nullopt;
    }
}
