/*
 * Looks the manager up on each call and keeps no pointer to it, so callers need no null check of
 * their own.
 */
#include "game/localisation/Localised.h"

#include <vector>

#include "game/localisation/LocalisationManager.h"

std::string Localised::Text(const std::string& key) {
    LocalisationManager* manager = LocalisationManager::Instance();
    return manager ? manager->GetLocalisedString(key) : std::string(LocalisationManager::NotLocalised);
}

std::string Localised::Format(const std::string& key, std::initializer_list<std::string> args) {
    LocalisationManager* manager = LocalisationManager::Instance();
    // The manager takes a span, which an initializer list does not convert to; the vector holds
    // the strings until the call returns.
    const std::vector<std::string> values(args);
    return manager ? manager->GetFormattedString(key, values) : std::string(LocalisationManager::NotLocalised);
}
