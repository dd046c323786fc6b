/*
 * Filters log messages by category and passes the accepted ones to the engine's log with a header
 * in front. Write is the common path: it consults the settings, then builds the line through
 * CreateLogString and GetMessageHeader. The settings live in the current Runtime's state and are
 * loaded by whichever comes first, Initialize or a call that needs them.
 */
#include "framework/debugging/DebugLogger.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/resources/Resources.h"

namespace Vorn::Debugging {

namespace {

struct DebugLoggerState {
    Vorn::Debugging::LoggerSettings settings;
    bool isInitialized = false;
};

DebugLoggerState& State() { return engine::Runtime::Current().State<DebugLoggerState>(); }

// Entry point for code that reads the settings, so logging works even before the load initialiser
// has run.
DebugLoggerState& InitializedState() {
    DebugLogger::Initialize();
    return State();
}

}  // namespace

void DebugLogger::Initialize() {
    DebugLoggerState& state = State();
    if (state.isInitialized) return;
    // Set before loading, so a log call made during the load does not start it again. It also
    // stays set when the load fails, so the warning appears once and the default settings remain
    // in use.
    state.isInitialized = true;
    if (auto loaded =
            engine::Resources::Load<Vorn::Debugging::LoggerSettings>(Vorn::Debugging::LoggerSettings::ResourcePath))
        state.settings = std::move(*loaded);
    else
        engine::Log::Warning(std::string("DebugLogger: no usable settings asset \"") +
                             Vorn::Debugging::LoggerSettings::ResourcePath +
                             "\"; errors are logged, no category is on");
}

// Reads the state directly, so asking does not trigger the load.
bool DebugLogger::IsInitialized() { return State().isInitialized; }

Vorn::Debugging::LoggerSettings& DebugLogger::LoggerSettings() { return InitializedState().settings; }

bool DebugLogger::IsLogCategoryEnabled(const engine::TypeInfo& category) {
    // The first row with the category's name decides, and later duplicates have no effect. A
    // category without a row is off.
    for (const LogCategorySetting& row : InitializedState().settings.CategorySettings)
        if (row.CategoryTypeName() == category.Name()) return row.enableLogs;
    return false;
}

// SaveLogs with origin SaveManager gives "SaveLogs/SaveManager:", and without an origin
// "SaveLogs:".
std::string DebugLogger::GetMessageHeader(const engine::TypeInfo& category, Origin logOriginType) {
    std::string header = category.Name();
    if (logOriginType) header += "/" + logOriginType->Name();
    header += ":";
    if (engine::Platform::IsEditor()) return "<color=orange>" + header + "</color>";
    return header;
}

std::string DebugLogger::CreateLogString(const engine::TypeInfo& category, std::string_view message,
                                         Origin logOriginType) {
    std::string line = GetMessageHeader(category, logOriginType);
    line += ' ';
    line += message;
    return line;
}

void DebugLogger::Write(engine::LogLevel level, const engine::TypeInfo& category, std::string_view message,
                        Origin logOriginType) {
    // With alwaysLogErrors set and the category off, an error is written and a warning is dropped.
    // With it unset, errors follow their category row like other levels.
    const bool forced = level == engine::LogLevel::Error && InitializedState().settings.alwaysLogErrors;
    if (!forced && !IsLogCategoryEnabled(category)) return;
    // The line is put together only after the filter, so a dropped message costs no header or
    // string building here.
    engine::Log::Write(level, CreateLogString(category, message, logOriginType));
}

}  // namespace Vorn::Debugging
