#pragma once
// One row of the translation sheet: a key and its text in every language the sheet has a
// column for. In the sheet's JSON a column left out, or null, is an empty text.

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/device/SystemLanguage.h"

struct LocalisationItem {
    std::string Key;
    std::string English;
    std::string French;
    std::string Italian;
    std::string German;
    std::string Spanish;
    std::string Japanese;
    std::string Korean;
    std::string TradChinese;
    std::string SimpChinese;
    std::string Portuguese;
    std::string Russian;

    // The languages the sheet has a column for, in column order.
    static std::array<engine::SystemLanguage, 11> Languages();
    // The column of a language; null for one the sheet has no column for.
    const std::string* Column(engine::SystemLanguage language) const;
    std::string* Column(engine::SystemLanguage language);

    bool operator==(const LocalisationItem&) const = default;
};

void from_json(const nlohmann::json& json, LocalisationItem& item);
// Columns in the sheet's order; empty ones are left out.
void to_json(nlohmann::ordered_json& json, const LocalisationItem& item);
