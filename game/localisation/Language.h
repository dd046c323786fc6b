#pragma once
// The texts of one language, as the translation sheet's import leaves them.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/device/SystemLanguage.h"
#include "game/localisation/LanguagePair.h"

class Language {
public:
    engine::SystemLanguage language = engine::SystemLanguage::English;
    std::vector<LanguagePair> languagePairs;

    // The pairs as a table; for a repeated key the first pair wins.
    std::unordered_map<std::string, std::string> GetLanguage() const;
    // The first pair's text under `key`.
    bool TryGetValue(const std::string& key, std::string& text) const;
    void AddLanguagePair(std::string key, std::string value);
    void ResetLanguage() { languagePairs.clear(); }
};
