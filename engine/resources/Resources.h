#pragma once
// Assets loaded by relative path from the resources folder (DataFolders::Resources()):
// settings assets are JSON files, "Vorn/LoggerSettings" is "Vorn/LoggerSettings.json". Beside
// them, templates registered in code by the same kind of name ("Vorn/LoadingScreen").
//
// A missing asset or template gives nullopt / null without a log line: each caller reports it
// in its own words. An asset that is not JSON, or that does not fit its type, is logged.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceTemplate.h"

namespace engine {

class Resources {
public:
    static std::filesystem::path PathOf(std::string_view path);

    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    // The asset read into T through T's own from_json (found by argument-dependent lookup).
    template <class T>
    static std::optional<T> Load(std::string_view path);

    // A later registration under the same name replaces the earlier one.
    static void RegisterTemplate(std::string name, ResourceTemplate recipe);
    template <class Product>
    static void RegisterTemplate(std::string name, std::function<Product()> build) {
        RegisterTemplate(std::move(name), ResourceTemplate(std::move(build)));
    }

    static const ResourceTemplate* FindTemplate(std::string_view name);
    // Null also when the template builds another product type.
    template <class Product>
    static const std::function<Product()>* FindTemplate(std::string_view name) {
        const ResourceTemplate* recipe = FindTemplate(name);
        return recipe ? recipe->Builder<Product>() : nullptr;
    }

private:
    static void LogMismatch(std::string_view path, const std::type_info& type, const char* reason);
};

template <class T>
std::optional<T> Resources::Load(std::string_view path) {
    auto json = LoadJson(path);
    if (!json) return std::nullopt;
    try {
        return json->get<T>();
    } catch (const nlohmann::json::exception& e) {
        LogMismatch(path, typeid(T), e.what());
        return std::nullopt;
    }
}

}  // namespace engine
