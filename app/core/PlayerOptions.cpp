#include "app/core/PlayerOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

ParsedOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedOptions ParsePlayerOptions(int argc, const char* const* argv) {
    PlayerOptions options;
    bool haveFrames = false;
    bool haveSeconds = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (i + 1 >= argc) return Fail("missing value after " + std::string(flag));
        std::string_view value = argv[++i];
        if (flag == "--frames") {
            if (!ParseNumber(value, options.frames) || options.frames < 0)
                return Fail("--frames needs a whole number of frames, not '" + std::string(value) + "'");
            haveFrames = true;
        } else if (flag == "--seconds") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 1e7)
                return Fail("--seconds needs a number of seconds, not '" + std::string(value) + "'");
            options.frames = static_cast<int>(std::ceil(seconds / options.frameStep - 1e-6));
            haveSeconds = true;
        } else if (flag == "--data-dir") {
            if (value.empty()) return Fail("--data-dir needs a folder");
            options.dataDir = std::filesystem::path(value);
        } else {
            return Fail("unknown option " + std::string(flag));
        }
    }
    if (haveFrames && haveSeconds) return Fail("give --frames or --seconds, not both");
    return {options, {}};
}

}  // namespace app
