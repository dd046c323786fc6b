#pragma once
// Parses the text of one tuning table. When the JSON library gives up (bad syntax, a number
// past a double's range, memory) the failure says where in the document it stopped, as a
// path of keys and list indexes ("shops[2].unlockCost"; "file" before the first entry).

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class TuningDocument {
public:
    TuningDocument() = delete;

    struct Failure {
        std::string entry;
        std::string message;
    };

    static std::optional<nlohmann::json> Parse(std::string_view text, Failure& failure);
};
