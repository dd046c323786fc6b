/*
 * Turns argv into a PlayerOptions, or into an error text with no options at all.
 * ParsePlayerOptions walks the arguments once: bare flags set a bool on the spot, the others hand
 * the next argument to ApplyValue, which checks it and stores it. The first problem ends the
 * parse. Rules that tie several options together are checked after the walk, so the order of
 * options on the command line does not matter to them. When an option is repeated, the last value
 * stands.
 */
#include "app/core/PlayerOptions.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// The whole text has to be the number: for "12x" from_chars stops at the x, end falls short of the
// text's end, and the result is false. Empty text, a leading space or plus sign, and a value too
// large for T fail as well.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// 3,155,760,000 seconds, counting a year as 365.25 days.
constexpr double MaxClockOffsetSeconds = 100.0 * 365.25 * 24 * 3600;

ParsedOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

std::optional<DialogAnswer> ParseDialogAnswer(std::string_view text) {
    if (text == "positive") return DialogAnswer::Positive;
    if (text == "negative") return DialogAnswer::Negative;
    if (text == "neutral") return DialogAnswer::Neutral;
    return std::nullopt;
}

// The option's value, or an error text.
std::string ApplyValue(PlayerOptions& options, std::string_view flag, std::string_view value) {
    // A count of 0 is accepted; a negative one gets the same message as text that is no number.
    if (flag == "--frames") {
        int frames = 0;
        if (!ParseNumber(value, frames) || frames < 0)
            return "--frames needs a whole number of frames, not '" + std::string(value) + "'";
        options.frames = frames;
    } else if (flag == "--seconds") {
        double seconds = 0;
        // from_chars also reads "inf" and "nan" into a double, hence the isfinite test. The
        // ceiling of 1e7 seconds is about 600 million frames at 1/60 s, which still fits the int
        // below.
        if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 1e7)
            return "--seconds needs a number of seconds, not '" + std::string(value) + "'";
        // Part of a frame counts as a whole one: 0.02 s is about 1.2 steps, so 2 frames. Taking
        // off 1e-6 first keeps a quotient that rounding left a hair above a whole number from
        // costing an extra frame.
        options.frames = static_cast<int>(std::ceil(seconds / options.frameStep - 1e-6));
    } else if (flag == "--data-dir") {
        if (value.empty()) return "--data-dir needs a folder";
        options.dataDir = std::filesystem::path(value);
    } else if (flag == "--clock-offset") {
        // Parsed straight into the options, so a value out of range is already stored when the
        // error is returned; the caller then drops the options as a whole.
        if (!ParseNumber(value, options.clockOffsetSeconds) || !std::isfinite(options.clockOffsetSeconds) ||
            std::abs(options.clockOffsetSeconds) > MaxClockOffsetSeconds)
            return "--clock-offset needs a number of seconds, at most a hundred years either way";
    } else if (flag == "--backend") {
        if (value.empty()) return "--backend needs an address";
        options.backendUrl = std::string(value);
    } else if (flag == "--background-at" || flag == "--resume-after") {
        double seconds = 0;
        if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > 1e7)
            return std::string(flag) + " needs a number of seconds, not '" + std::string(value) + "'";
        (flag == "--background-at" ? options.backgroundAtSeconds : options.resumeAfterSeconds) = seconds;
    } else if (flag == "--dialog-answer") {
        // An unknown word leaves the option empty, and that emptiness is what the next test
        // reports.
        options.dialogAnswer = ParseDialogAnswer(value);
        if (!options.dialogAnswer)
            return "--dialog-answer needs positive, negative or neutral, not '" + std::string(value) + "'";
    }
    // An empty text means success. A flag without a branch above also ends here, so the caller has
    // to filter out unknown flags first.
    return {};
}

}  // namespace

ParsedOptions ParsePlayerOptions(int argc, const char* const* argv) {
    PlayerOptions options;
    // --frames and --seconds both end up in options.frames, so these two remember which of them
    // was given.
    bool haveFrames = false;
    bool haveSeconds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--status") {
            options.status = true;
            continue;
        }
        if (flag == "--layout") {
            options.layout = true;
            continue;
        }
        if (flag == "--accept-terms") {
            options.acceptTerms = true;
            continue;
        }
        if (flag == "--skip-adverts") {
            options.skipAdverts = true;
            continue;
        }
        if (flag == "--until-stopped") {
            options.untilStopped = true;
            continue;
        }
        // Keep this list in step with the branches of ApplyValue: a flag listed here without a
        // branch there would swallow its value and change nothing.
        if (flag != "--frames" && flag != "--seconds" && flag != "--data-dir" && flag != "--dialog-answer" &&
            flag != "--backend" && flag != "--clock-offset" && flag != "--background-at" && flag != "--resume-after")
            return Fail("unknown option " + std::string(flag));
        if (i + 1 >= argc) return Fail("missing value after " + std::string(flag));
        // The pre-increment consumes the value, so the loop does not read it as a flag. It is
        // taken whatever it looks like, which lets "--clock-offset -60" through.
        if (std::string error = ApplyValue(options, flag, argv[++i]); !error.empty()) return Fail(error);
        haveFrames = haveFrames || flag == "--frames";
        haveSeconds = haveSeconds || flag == "--seconds";
    }
    if (haveFrames && haveSeconds) return Fail("give --frames or --seconds, not both");
    if (options.resumeAfterSeconds && !options.backgroundAtSeconds) return Fail("--resume-after needs --background-at");
    if (options.untilStopped && (haveFrames || haveSeconds))
        return Fail("--until-stopped runs until interrupted: give it no --frames or --seconds");
    return {options, {}};
}

std::string PlayerUsage(std::string_view program) {
    return "usage: " + std::string(program) +
           " [--frames N | --seconds S] [--data-dir D] [--status] [--layout]"
           " [--dialog-answer positive|negative|neutral] [--accept-terms] [--backend URL]"
           " [--clock-offset S] [--skip-adverts] [--background-at S [--resume-after S]] [--until-stopped]";
}

}  // namespace app
