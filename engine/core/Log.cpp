/*
 * Sends each log line to the current runtime's sink, or to stderr when no sink is set, and keeps a
 * copy if capture is on. Sink, capture flag and kept lines live in the Runtime, so a new Runtime
 * starts with none of them. The search methods look only at captured lines.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct LogState {
    std::function<void(const LogLine&)> sink;
    bool capture = false;
    std::vector<LogLine> captured;
};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogLine line{level, std::string(message)};
    // Logging must work without a Runtime too, where Current() would abort; the line then goes to
    // stderr.
    Runtime* runtime = Runtime::CurrentOrNull();
    LogState* state = runtime ? &runtime->State<LogState>() : nullptr;
    if (state && state->sink) {
        state->sink(line);
    } else {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.message.c_str());
    }
    // Comes last because it moves the line away, after the sink or stderr has used it.
    if (state && state->capture) state->captured.push_back(std::move(line));
}

void Log::SetSink(std::function<void(const LogLine&)> sink) {
    Runtime::Current().State<LogState>().sink = std::move(sink);
}

// Turning capture off keeps the lines already held; ClearCaptured drops them.
void Log::SetCapture(bool capture) { Runtime::Current().State<LogState>().capture = capture; }

const std::vector<LogLine>& Log::Captured() { return Runtime::Current().State<LogState>().captured; }

void Log::ClearCaptured() { Runtime::Current().State<LogState>().captured.clear(); }

std::size_t Log::CountContaining(std::string_view text, LogLevel level) {
    std::size_t n = 0;
    for (const auto& line : Captured())
        if (line.level == level && line.message.find(text) != std::string::npos) ++n;
    return n;
}

bool Log::AnyContaining(std::string_view text) {
    for (const auto& line : Captured())
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
