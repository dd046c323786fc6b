#pragma once
// The JSON library's reader and writer compiled once for all tests: a test that only turns a
// small document into a value, or a value into its text, calls these instead of building the
// library's parser and serialiser in its own file.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace testing_support {

// The document as nlohmann::json::parse(text) reads it; a bad one throws its parse_error.
nlohmann::json ParseJson(std::string_view text);
// The document as parse(text, nullptr, false) reads it; a bad one is a discarded value.
nlohmann::json ParseJsonOrDiscarded(std::string_view text);
// The value's compact text, as dump() writes it.
std::string JsonText(const nlohmann::json& value);

}  // namespace testing_support
