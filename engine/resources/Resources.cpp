/*
 * Serves two kinds of resource: JSON files, read from disk anew on each call, and templates, kept
 * in a map that belongs to the current Runtime. LoadJson turns each failure it meets into nullopt,
 * and the header's Load adds the conversion to a type, reporting a misfit through LogMismatch.
 */
#include "engine/resources/Resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourcesState {
    // The transparent std::less<> lets FindTemplate search with a string_view without building a
    // std::string.
    std::map<std::string, ResourceTemplate, std::less<>> templates;
};

ResourcesState& State() { return Runtime::Current().State<ResourcesState>(); }

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it has to be released with std::free. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string Quoted(std::string_view path) {
    std::string quoted;
    quoted.reserve(path.size() + 2);
    quoted.append(1, '"').append(path).append(1, '"');
    return quoted;
}

}  // namespace

// The extension is appended to the text, so a dot in the name survives: "a.b" becomes "a.b.json".
fs::path Resources::PathOf(std::string_view path) { return DataFolders::Resources() / (std::string(path) + ".json"); }

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    const fs::path file = PathOf(path);
    std::error_code ec;
    // With the error_code overload a filesystem error does not throw but counts as a missing file,
    // as does a directory of that name.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::string error;
    auto text = ReadFileText(file, &error);
    if (!text) {
        Log::Error("Resources: cannot read " + Quoted(path) + ": " + error);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {  // bad syntax, a number past a double, and any other error
        Log::Error("Resources: " + Quoted(path) + " is not valid JSON (" + file.string() + "): " + e.what());
        return std::nullopt;
    }
}

void Resources::LogMismatch(std::string_view path, const std::type_info& type, const char* reason) {
    Log::Error("Resources: " + Quoted(path) + " does not fit " + ReadableName(type) + ": " + reason);
}

void Resources::RegisterTemplate(std::string name, ResourceTemplate recipe) {
    auto& templates = State().templates;
    // The check comes first because the next statement moves the name away.
    if (templates.contains(name)) Log::Warning("Resources: template " + Quoted(name) + " registered again; replaced");
    templates.insert_or_assign(std::move(name), std::move(recipe));
}

const ResourceTemplate* Resources::FindTemplate(std::string_view name) {
    auto& templates = State().templates;
    auto it = templates.find(name);
    // Map entries do not move, so the pointer stays valid while other names are registered.
    // Registering the same name again assigns the new recipe into this same entry.
    return it == templates.end() ? nullptr : &it->second;
}

}  // namespace engine
