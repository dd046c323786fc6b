/*
 * Keeps a language's texts as an ordered list that may repeat a key; both lookups settle a repeat
 * by the earliest pair.
 */
#include "game/localisation/Language.h"

#include <algorithm>

std::unordered_map<std::string, std::string> Language::GetLanguage() const {
    std::unordered_map<std::string, std::string> table;
    // emplace leaves a key already present untouched, which keeps the table in step with
    // TryGetValue.
    for (const LanguagePair& pair : languagePairs) table.emplace(pair.key, pair.value);
    return table;
}

bool Language::TryGetValue(const std::string& key, std::string& text) const {
    auto found = std::find_if(languagePairs.begin(), languagePairs.end(),
                              [&](const LanguagePair& pair) { return pair.key == key; });
    // On a miss the caller's text keeps its old value.
    if (found == languagePairs.end()) return false;
    text = found->value;
    return true;
}

void Language::AddLanguagePair(std::string key, std::string value) {
    languagePairs.push_back({std::move(key), std::move(value)});
}
