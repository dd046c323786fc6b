/*
 * Ties each text field of a row to its JSON column name and its language through one table,
 * `Columns`. Reading, writing, listing the languages and finding a field by language all loop over
 * it, so they agree on which field belongs to which language. The table's order is also the order
 * of the written JSON, after the key, and of Languages().
 */
#include "game/localisation/LocalisationItem.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

namespace {

using engine::SystemLanguage;

struct SheetColumn {
    std::string_view name;
    SystemLanguage language;
    std::string LocalisationItem::*text;
};

// A new language needs a field, a line here and a higher count both here and in Languages(), which
// fills an array of its own up to Columns.size().
constexpr std::array<SheetColumn, 11> Columns{{
    {"English", SystemLanguage::English, &LocalisationItem::English},
    {"French", SystemLanguage::French, &LocalisationItem::French},
    {"Italian", SystemLanguage::Italian, &LocalisationItem::Italian},
    {"German", SystemLanguage::German, &LocalisationItem::German},
    {"Spanish", SystemLanguage::Spanish, &LocalisationItem::Spanish},
    {"Japanese", SystemLanguage::Japanese, &LocalisationItem::Japanese},
    {"Korean", SystemLanguage::Korean, &LocalisationItem::Korean},
    {"TradChinese", SystemLanguage::ChineseTraditional, &LocalisationItem::TradChinese},
    {"SimpChinese", SystemLanguage::ChineseSimplified, &LocalisationItem::SimpChinese},
    {"Portuguese", SystemLanguage::Portuguese, &LocalisationItem::Portuguese},
    {"Russian", SystemLanguage::Russian, &LocalisationItem::Russian},
}};

// A row that is not a JSON object finds no column and reads as all empty. A value that is neither
// null nor a string makes get throw, which TranslationSheet::Parse reports as an error.
std::string TextOrEmpty(const nlohmann::json& json, std::string_view name) {
    auto found = json.find(name);
    if (found == json.end() || found->is_null()) return {};
    return found->get<std::string>();
}

}  // namespace

std::array<SystemLanguage, 11> LocalisationItem::Languages() {
    std::array<SystemLanguage, 11> languages{};
    for (std::size_t i = 0; i < Columns.size(); ++i) languages[i] = Columns[i].language;
    return languages;
}

const std::string* LocalisationItem::Column(SystemLanguage language) const {
    for (const SheetColumn& column : Columns)
        if (column.language == language) return &(this->*column.text);
    return nullptr;
}

std::string* LocalisationItem::Column(SystemLanguage language) {
    // The cast to const selects the other overload; without it this one would call itself. Casting
    // const away again is valid because this object is not const.
    return const_cast<std::string*>(static_cast<const LocalisationItem&>(*this).Column(language));
}

void from_json(const nlohmann::json& json, LocalisationItem& item) {
    item.Key = TextOrEmpty(json, "Key");
    for (const SheetColumn& column : Columns) item.*column.text = TextOrEmpty(json, column.name);
}

void to_json(nlohmann::ordered_json& json, const LocalisationItem& item) {
    json = nlohmann::ordered_json::object();
    json["Key"] = item.Key;
    for (const SheetColumn& column : Columns)
        if (!(item.*column.text).empty()) json[std::string(column.name)] = item.*column.text;
}
