#pragma once
// Every text the game shows, by key, in one language chosen once per run from the device's
// system language (the first table when none matches). The tables of all languages come from
// the translation sheet through SetupLanguages before the component wakes; at creation it
// keeps only the chosen table.
//
//   manager->GetLocalisedString("slot_empty");
//   manager->GetFormattedString("lib_itemNo", {{"3"}});   // "{0}" placeholders, PlaceholderFormat.h
//
// A missing key shows "Not Localised"; a translation whose placeholders cannot be filled is
// logged and shown unformatted.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/device/SystemLanguage.h"
#include "engine/scene/Behaviour.h"
#include "game/localisation/Language.h"
#include "game/localisation/LocCollection.h"

class LocalisationManager : public engine::Behaviour {
    VORN_CLASS(LocalisationManager, engine::Behaviour)

public:
    static constexpr std::string_view NotLocalised = "Not Localised";
    static constexpr std::string_view DebugPrefix = "!!";
    // The spreadsheet export keeps each text on one line.
    static constexpr char SpreadsheetLineBreak = '`';
    // The tables an import makes, in this order; the first is the fallback.
    static constexpr std::array<engine::SystemLanguage, 7> ImportedLanguages{
        engine::SystemLanguage::English,    engine::SystemLanguage::Spanish, engine::SystemLanguage::German,
        engine::SystemLanguage::Russian,    engine::SystemLanguage::Italian, engine::SystemLanguage::French,
        engine::SystemLanguage::Portuguese,
    };

    // The instance stored at creation, else the one in the active scene; null when there is none.
    static LocalisationManager* Instance();

    std::string GetLocalisedString(const std::string& key);
    std::string GetFormattedString(const std::string& key, std::span<const std::string> args);

    // Chooses the table once: the first language equal to the system language, else the first.
    void SetLanguage();
    // Replaces `languages` with the sheet's seven tables; an empty cell takes the English text.
    void SetupLanguages(const LocCollection& data);
    static const std::string& GetValueWithDefault(const std::string& value, const std::string& fallback);
    // Blanks the advert labels of the active scene when adverts have been removed.
    void RefreshLocaliseAdButtons();

    // ---- Sheet tools, over `languages`
    void CopyTranslationToClipboard() const;
    // Logs every key of the first language that another lacks; true when none does.
    bool ValidateTranslations() const;
    // Tab-separated: "Key" and the language names, then one line per key of the first language.
    std::string GetAllTextAsSpreadsheet() const;

    std::vector<Language> languages;
    std::unordered_map<std::string, std::string> language;
    bool setup = false;
    bool debug = false;

protected:
    void Awake() override;

private:
    std::string Decorated(std::string text) const;
};
