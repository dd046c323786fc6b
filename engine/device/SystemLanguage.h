#pragma once
// The device's language, as the localisation chooses its table by it.

#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    French,
    Italian,
    German,
    Spanish,
    Japanese,
    Korean,
    ChineseTraditional,
    ChineseSimplified,
    Portuguese,
    Russian,
};

std::string_view SystemLanguageName(SystemLanguage language);

// From a POSIX locale name such as "de_DE.UTF-8". No locale, "C" and "POSIX" mean English;
// a language outside the list is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace engine
