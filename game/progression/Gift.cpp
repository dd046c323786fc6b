/*
 * Builds a gift choice's text by putting its formatted grant in place of the first "{0}"; a text
 * without that mark is shown as it is.
 */
#include "game/progression/Gift.h"

#include "game/localisation/Localised.h"
#include "game/progression/GiftManager.h"

std::string Gift::Choice::GetDescription() const {
    std::string text = Localised::Text(body);
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, GiftManager::ParseInput(grant.Format()));
    return text;
}
