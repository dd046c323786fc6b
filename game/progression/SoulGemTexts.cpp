/*
 * Looks up and fills the localised texts of the prestige screens and writes numbers for them. Both
 * lookups go through Manager, which reports a missing LocalisationManager, and both then return
 * the same fallback text.
 */
#include "game/progression/SoulGemTexts.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/locale/NumberCulture.h"
#include "game/board/wallet/DecimalText.h"
#include "game/localisation/LocalisationManager.h"

namespace {

// Held in the current Runtime and not in a static variable, so the flag belongs to one run.
struct SoulGemTextsState {
    bool reportedMissingManager = false;
};

// Once a run: every row and label would report it again on each refresh.
LocalisationManager* Manager() {
    LocalisationManager* manager = LocalisationManager::Instance();
    bool& reported = engine::Runtime::Current().State<SoulGemTextsState>().reportedMissingManager;
    if (!manager && !reported) {
        engine::Log::Warning("[SoulGemTexts] No LocalisationManager in the scene: the prestige texts read \"" +
                             std::string(LocalisationManager::NotLocalised) + "\"");
        reported = true;
    }
    return manager;
}

}  // namespace

std::string SoulGemTexts::Localised(const std::string& key) {
    LocalisationManager* manager = Manager();
    return manager ? manager->GetLocalisedString(key) : std::string(LocalisationManager::NotLocalised);
}

std::string SoulGemTexts::Formatted(const std::string& key, const std::string& argument) {
    LocalisationManager* manager = Manager();
    const std::string arguments[] = {argument};
    return manager ? manager->GetFormattedString(key, arguments) : std::string(LocalisationManager::NotLocalised);
}

std::string SoulGemTexts::FloatText(float value) {
    // The longest results, such as "-1.234567e-38", fit well within 32 characters.
    char digits[32];
    // Rounding happens in text and is then read back. 0.3f times 100 is about 30.0000019 as a
    // float; seven digits make it "30", which strtod turns into exactly 30. Both C calls use the
    // same locale, so the decimal point survives the round trip.
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(value));
    return DecimalText::General(std::strtod(digits, nullptr), engine::NumberCulture::DecimalSeparator());
}
