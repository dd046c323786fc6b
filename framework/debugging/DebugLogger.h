#pragma once
// The framework's categorised log. A line reads "Category/Origin: message" ("Category:
// message" without an origin) and is written only when its category is switched on in the
// LoggerSettings asset; errors also pass when alwaysLogErrors is set. Names are the simple type
// names of the program's type list. In the editor the header is shown in orange.
//
//   DebugLogger::Log<PrivacyLogs>("Privacy requests logic started", &engine::TypeOf<PrivacyManager>());

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/debugging/LogCategory.h"
#include "framework/debugging/LoggerSettings.h"

namespace Vorn::Debugging {

class DebugLogger {
public:
    using Origin = const engine::TypeInfo*;

    template <class T>
    static void Log(std::string_view message, Origin logOriginType = nullptr) {
        Write(engine::LogLevel::Info, CategoryOf<T>(), message, logOriginType);
    }
    template <class T>
    static void LogWarning(std::string_view message, Origin logOriginType = nullptr) {
        Write(engine::LogLevel::Warning, CategoryOf<T>(), message, logOriginType);
    }
    template <class T>
    static void LogError(std::string_view message, Origin logOriginType = nullptr) {
        Write(engine::LogLevel::Error, CategoryOf<T>(), message, logOriginType);
    }
    template <class T>
    static bool IsLogCategoryEnabled() {
        return IsLogCategoryEnabled(CategoryOf<T>());
    }
    template <class T>
    static std::string CreateLogString(std::string_view message, Origin logOriginType = nullptr) {
        return CreateLogString(CategoryOf<T>(), message, logOriginType);
    }
    template <class T>
    static std::string GetMessageHeader(Origin logOriginType = nullptr) {
        return GetMessageHeader(CategoryOf<T>(), logOriginType);
    }

    // Loads the settings once; also the module's load initialiser. A missing asset is logged
    // and the logger works as with a fresh one.
    static void Initialize();
    static bool IsInitialized();
    // The loaded asset; edit its rows to switch categories at run time.
    static Vorn::Debugging::LoggerSettings& LoggerSettings();

    // ---- The same by the category's registered type
    static bool IsLogCategoryEnabled(const engine::TypeInfo& category);
    static std::string CreateLogString(const engine::TypeInfo& category, std::string_view message,
                                       Origin logOriginType);
    static std::string GetMessageHeader(const engine::TypeInfo& category, Origin logOriginType);

private:
    template <class T>
    static const engine::TypeInfo& CategoryOf() {
        static_assert(std::is_base_of_v<LogCategory, T>, "a log category derives from LogCategory");
        return engine::TypeOf<T>();
    }
    static void Write(engine::LogLevel level, const engine::TypeInfo& category, std::string_view message,
                      Origin logOriginType);
};

}  // namespace Vorn::Debugging
