#pragma once
// The engine log: every line goes to the sinks of the current runtime (stderr by default);
// tests capture the lines instead.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the default stderr output of the current runtime; pass nullptr to restore it.
    static void SetSink(std::function<void(const LogLine&)> sink);
    // Also keep every line in memory (tests read them back).
    static void SetCapture(bool capture);
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    // Lines whose message contains the given text.
    static std::size_t CountContaining(std::string_view text, LogLevel level);
    static bool AnyContaining(std::string_view text);
};

}  // namespace engine
