/*
 * Maps a POSIX locale name to one of the engine's languages, and a language to a fixed English
 * name. The locale is cut down to its language code first; Chinese is then decided from the whole
 * name, since region or script picks the characters, and other codes need an exact match in a
 * table.
 */
#include "engine/device/SystemLanguage.h"

#include <array>
#include <utility>

namespace engine {

namespace {

struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

constexpr std::array<LanguageCode, 9> Codes{{
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"it", SystemLanguage::Italian},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
}};

// Taiwan, Hong Kong and Macau write traditional characters; "zh_Hant" names them directly.
SystemLanguage ChineseFor(std::string_view locale) {
    // A prefix test, so an encoding after the region does no harm: "zh_TW.UTF-8" is traditional,
    // while "zh_CN.UTF-8" and a bare "zh" fall through to simplified.
    for (std::string_view traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"})
        if (locale.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX")
        return SystemLanguage::English;
    // "de_DE.UTF-8" is cut at the underscore and gives "de". With no separator the search returns
    // npos and substr keeps the whole name, so "fr" works too.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code == "zh") return ChineseFor(locale);
    for (const auto& entry : Codes)
        if (entry.code == code) return entry.language;
    return SystemLanguage::Unknown;
}

}  // namespace engine
