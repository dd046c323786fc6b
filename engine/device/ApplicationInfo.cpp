/*
 * Holds the application facts and recorded requests in one state object of the current Runtime, so
 * a new Runtime starts again from the defaults below. Setters overwrite a fact at once, while
 * background moves and opened links are logged and then added to the record. The language alone is
 * worked out on demand, from the environment.
 */
#include "engine/loop/Application.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct ApplicationInfoState {
    int moveToBackgroundCount = 0;
    std::vector<std::string> openedUrls;
    std::string version = "1.0.0";
    std::string identifier = "com.forge.shops";
    // Empty until the language is first asked for or set.
    std::optional<engine::SystemLanguage> language;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

ApplicationInfoState& State() { return Runtime::Current().State<ApplicationInfoState>(); }

// The locale that names the language of messages, in POSIX order of precedence.
std::string_view MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace

void Application::MoveToBackground() {
    Log::Info("Application moved to the background");
    ++State().moveToBackgroundCount;
}

int Application::MoveToBackgroundCount() { return State().moveToBackgroundCount; }

void Application::OpenURL(const std::string& url) {
    Log::Info("Open URL: " + url);
    State().openedUrls.push_back(url);
}

const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }

const std::string& Application::Version() { return State().version; }

void Application::SetVersion(std::string version) { State().version = std::move(version); }

const std::string& Application::Identifier() { return State().identifier; }

void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }

SystemLanguage Application::SystemLanguage() {
    auto& state = State();
    // The result is kept, so later changes to the environment have no effect in this runtime, and
    // a language set beforehand means the environment is not read.
    if (!state.language) state.language = SystemLanguageFromLocale(MessagesLocale());
    return *state.language;
}

// The parameter type needs `engine::` because inside the class the plain name finds the member
// function.
void Application::SetSystemLanguage(engine::SystemLanguage language) { State().language = language; }

NetworkReachability Application::InternetReachability() { return State().reachability; }

void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

}  // namespace engine
