/*
 * Checks the choice of language, the lookup and formatting of texts, the import of a sheet and the
 * tools that work on the tables. SetupLanguages fills one table per language; one of them is then
 * chosen by the system language, once, and lookups use that one. A manager in a scene chooses at
 * creation and drops the other tables, while one outside a scene chooses at the first request and
 * keeps them. The system language therefore has to be set before the scene loads or the first text
 * is requested.
 */
#include "game/localisation/LocalisationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/game/localisation/SampleSheet.h"

namespace {

using engine::SystemLanguage;
using testing_support::SampleSheet;

class LocalisationManagerTest : public testing_support::EngineTest {
protected:
    // The manager of a scene, with the sheet imported before it wakes, as the game scene does.
    LocalisationManager* StartGameOn(SystemLanguage device, LocCollection sheet = SampleSheet()) {
        // The language is chosen while the scene loads, so setting it after LoadNow would come too
        // late.
        engine::Application::SetSystemLanguage(device);
        // The sheet is captured by value because the builder is stored with the scene and runs
        // later, during LoadNow. It sets created, which is why that can be returned afterwards.
        AddScene("Game", [this, sheet](engine::Scene&) {
            created = engine::GameObject::Create("Localisation")->AddComponent<LocalisationManager>();
            created->SetupLanguages(sheet);
        });
        LoadNow("Game");
        return created;
    }
    // A manager outside any scene, as the sheet tools use it.
    static LocalisationManager& Imported(LocalisationManager& manager, LocCollection sheet = SampleSheet()) {
        manager.SetupLanguages(sheet);
        // Returns the caller's own manager, so a request can be chained and the manager's state
        // inspected afterwards.
        return manager;
    }

    // Null until a scene set up by StartGameOn has loaded.
    LocalisationManager* created = nullptr;
};

// ---- Choosing the language --------------------------------------------------------------

struct DeviceLanguage {
    SystemLanguage device;
    const char* greeting;
};

// The parameter interface is added to the existing fixture rather than using TestWithParam, which
// would bring in the test base class a second time.
class LocalisationLanguageChoiceTest : public LocalisationManagerTest,
                                       public ::testing::WithParamInterface<DeviceLanguage> {};

TEST_P(LocalisationLanguageChoiceTest, TakesTheSystemLanguageElseTheFirstTable) {
    LocalisationManager* manager = StartGameOn(GetParam().device);
    EXPECT_EQ(manager->GetLocalisedString("greeting"), GetParam().greeting);
}

// English is the first table, so a device language without a table ends with the same greeting as
// an English device.
INSTANTIATE_TEST_SUITE_P(Devices, LocalisationLanguageChoiceTest,
                         ::testing::Values(DeviceLanguage{SystemLanguage::German, "Hello (de)"},
                                           DeviceLanguage{SystemLanguage::Russian, "Hello (ru)"},
                                           DeviceLanguage{SystemLanguage::Portuguese, "Hello (pt)"},
                                           DeviceLanguage{SystemLanguage::English, "Hello"},
                                           DeviceLanguage{SystemLanguage::Japanese, "Hello"},  // not imported
                                           DeviceLanguage{SystemLanguage::ChineseSimplified, "Hello"},
                                           DeviceLanguage{SystemLanguage::Unknown, "Hello"}));

TEST_F(LocalisationManagerTest, AtCreationStoresItselfAndKeepsOnlyTheChosenTable) {
    LocalisationManager* manager = StartGameOn(SystemLanguage::Spanish);
    EXPECT_EQ(LocalisationManager::Instance(), manager);
    EXPECT_TRUE(manager->setup);
    // The tables not chosen are gone from here on, so a manager in a scene cannot change its
    // language later.
    EXPECT_TRUE(manager->languages.empty());
    EXPECT_EQ(manager->language.size(), 4u);  // the rows with a key
}

TEST_F(LocalisationManagerTest, TheLanguageStaysForTheRun) {
    LocalisationManager* manager = StartGameOn(SystemLanguage::German);
    engine::Application::SetSystemLanguage(SystemLanguage::Spanish);
    // Choosing again finds no tables and must leave the German one in place, although the device
    // now reports Spanish.
    manager->SetLanguage();  // nothing left to choose from
    EXPECT_EQ(manager->GetLocalisedString("greeting"), "Hello (de)");
}

TEST_F(LocalisationManagerTest, AFirstRequestBeforeCreationChoosesTheLanguage) {
    engine::Application::SetSystemLanguage(SystemLanguage::German);
    // This manager belongs to no scene and is never woken, so the request for a text has to make
    // the choice itself. All seven tables remain afterwards, unlike in a scene.
    LocalisationManager manager;
    EXPECT_EQ(Imported(manager).GetLocalisedString("greeting"), "Hello (de)");
    EXPECT_TRUE(manager.setup);
    EXPECT_EQ(manager.languages.size(), 7u);
}

TEST_F(LocalisationManagerTest, WithoutASceneObjectThereIsNoInstance) {
    AddScene("Empty");
    LoadNow("Empty");
    // Code that may run in a scene without the manager has to expect null here.
    EXPECT_EQ(LocalisationManager::Instance(), nullptr);
}

TEST_F(LocalisationManagerTest, NoImportedLanguageShowsEveryTextAsMissing) {
    engine::Application::SetSystemLanguage(SystemLanguage::German);
    LocalisationManager manager;
    EXPECT_EQ(manager.GetLocalisedString("greeting"), "Not Localised");
    EXPECT_TRUE(LogContains("[LocalisationManager] No languages to choose from"));
}

// ---- Texts ------------------------------------------------------------------------------

TEST_F(LocalisationManagerTest, AMissingKeyIsNotLocalisedWithoutALogLine) {
    LocalisationManager* manager = StartGameOn(SystemLanguage::German);
    // Drops whatever starting the scene logged, so that the empty log below speaks for the three
    // lookups alone.
    engine::Log::ClearCaptured();
    EXPECT_EQ(manager->GetLocalisedString("no_such_key"), "Not Localised");
    EXPECT_EQ(manager->GetFormattedString("no_such_key", std::vector<std::string>{"1"}), "Not Localised");
    EXPECT_EQ(manager->GetLocalisedString(""), "Not Localised");  // the keyless row is not imported
    EXPECT_TRUE(CapturedLog().empty());
}

TEST_F(LocalisationManagerTest, AKeyOnlyInEnglishIsMissingElsewhereUnlessImported) {
    engine::Application::SetSystemLanguage(SystemLanguage::German);
    LocalisationManager filled;
    // The import copied the English text into the German table, so the lookup finds it there.
    EXPECT_EQ(Imported(filled).GetLocalisedString("only_english"), "Only in English");

    LocalisationManager byHand;
    // Tables set by hand skip the import and its filling of gaps. The lookup itself never turns to
    // the English table, so the key counts as missing.
    byHand.languages = {Language{SystemLanguage::English, {{"only_english", "Only in English"}}},
                        Language{SystemLanguage::German, {}}};
    EXPECT_EQ(byHand.GetLocalisedString("only_english"), "Not Localised");
}

TEST_F(LocalisationManagerTest, DebugMarksEveryLocalisedText) {
    LocalisationManager* manager = StartGameOn(SystemLanguage::Spanish);
    manager->debug = true;
    EXPECT_EQ(manager->GetLocalisedString("greeting"), "!!Hello (es)");
    // The mark is added once, in front of the finished text, and not a second time by the
    // formatting. A missing text stays unmarked.
    EXPECT_EQ(manager->GetFormattedString("items", std::vector<std::string>{"2", "A"}), "!!2 objetos de A");
    EXPECT_EQ(manager->GetLocalisedString("no_such_key"), "Not Localised");
}

TEST_F(LocalisationManagerTest, AFormattedTextFillsItsPlaceholders) {
    LocalisationManager* manager = StartGameOn(SystemLanguage::German);
    // Placeholders are numbered from zero: in "{0} Gegenstände aus {1}" the "4" fills {0} and
    // "Eisen" fills {1}.
    EXPECT_EQ(manager->GetFormattedString("items", std::vector<std::string>{"4", "Eisen"}), "4 Gegenstände aus Eisen");
    EXPECT_EQ(ErrorCount(), 0u);
}

// A bad translation must not take the screen down: it shows as written and says why.
TEST_F(LocalisationManagerTest, AFormatThatCannotBeFilledIsLoggedAndShownUnformatted) {
    LocalisationManager* manager = StartGameOn(SystemLanguage::German);
    EXPECT_EQ(manager->GetFormattedString("broken", std::vector<std::string>{"5"}), "{0 Gold");
    EXPECT_TRUE(LogContains("[LocalisationManager] Could not format \"broken\": malformed placeholder"));

    // One argument cannot fill two placeholders. The whole text is then shown raw, so even {0},
    // which had an argument, stays unfilled.
    EXPECT_EQ(manager->GetFormattedString("items", std::vector<std::string>{"4"}), "{0} Gegenstände aus {1}");
    EXPECT_TRUE(LogContains("placeholder {1} has no argument (1 given)"));
    // One error for the malformed placeholder and one for the absent argument.
    EXPECT_EQ(ErrorCount(), 2u);
}

TEST_F(LocalisationManagerTest, AnEmptyValueTakesTheDefault) {
    const std::string english = "English";
    EXPECT_EQ(LocalisationManager::GetValueWithDefault("", english), "English");
    EXPECT_EQ(LocalisationManager::GetValueWithDefault("Deutsch", english), "Deutsch");
}

// ---- Import -----------------------------------------------------------------------------

TEST_F(LocalisationManagerTest, ImportMakesSevenLanguagesInOrderAndFillsGapsFromEnglish) {
    LocalisationManager manager;
    // Japanese is not among the imported languages, so this table shows whether an import replaces
    // what was there or adds to it.
    manager.languages = {Language{SystemLanguage::Japanese, {{"old", "古い"}}}};
    Imported(manager);

    std::vector<SystemLanguage> order;
    for (const Language& entry : manager.languages) order.push_back(entry.language);
    // The order matters as well as the set: the first table serves devices whose language has
    // none, and the spreadsheet takes its keys from it.
    EXPECT_EQ(order,
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Spanish, SystemLanguage::German,
                                           SystemLanguage::Russian, SystemLanguage::Italian, SystemLanguage::French,
                                           SystemLanguage::Portuguese}));
    for (const Language& entry : manager.languages) {
        // A fatal check, since the lines after it index into the pairs and would read past the end
        // of a shorter table.
        ASSERT_EQ(entry.languagePairs.size(), 4u) << engine::SystemLanguageName(entry.language);
        EXPECT_EQ(entry.languagePairs[1].value, "Only in English");
    }
    // Table 2 is German and table 3 Russian. The "items" row has no Russian text, so the English
    // one stands in its place.
    EXPECT_EQ(manager.languages[2].languagePairs[2].value, "{0} Gegenstände aus {1}");
    EXPECT_EQ(manager.languages[3].languagePairs[2].value, "{0} items of {1}");
}

TEST(LanguageTest, TheFirstPairOfARepeatedKeyWins) {
    Language german{SystemLanguage::German, {}};
    german.AddLanguagePair("door", "Tür");
    german.AddLanguagePair("door", "Tor");
    std::string text;
    ASSERT_TRUE(german.TryGetValue("door", text));
    EXPECT_EQ(text, "Tür");
    // The map must agree with TryGetValue about which of two equal keys counts.
    EXPECT_EQ(german.GetLanguage().at("door"), "Tür");
    EXPECT_FALSE(german.TryGetValue("window", text));
    german.ResetLanguage();
    EXPECT_TRUE(german.languagePairs.empty());
}

// ---- Sheet tools ------------------------------------------------------------------------

TEST_F(LocalisationManagerTest, ValidationReportsEveryKeyAnotherLanguageLacks) {
    LocalisationManager manager;
    // German lacks "b" and French lacks both keys, which makes three errors; the closing summary
    // is logged as the fourth.
    manager.languages = {Language{SystemLanguage::English, {{"a", "A"}, {"b", "B"}}},
                         Language{SystemLanguage::German, {{"a", "A (de)"}}}, Language{SystemLanguage::French, {}}};
    EXPECT_FALSE(manager.ValidateTranslations());
    for (const char* line : {"Could not find key b in German", "Could not find key a in French",
                             "Could not find key b in French", "<color=red>COMPLETED VALIDATION WITH ERRORS</color>"})
        EXPECT_TRUE(LogContains(line)) << line;
    EXPECT_EQ(ErrorCount(), 4u);

    // Clears the four errors above so that the count at the end belongs to the second validation.
    engine::Log::ClearCaptured();
    // Importing fills every gap from English, so no language can lack a key afterwards.
    EXPECT_TRUE(Imported(manager).ValidateTranslations());
    EXPECT_TRUE(LogContains("<color=green>COMPLETED VALIDATION WITH NO ERRORS</color>"));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(LocalisationManagerTest, TheSpreadsheetHasOneLinePerKeyOfTheFirstLanguage) {
    LocalisationManager manager;
    manager.languages = {Language{SystemLanguage::English, {{"a", "Two\nlines"}, {"b", "B"}, {"a", "again"}}},
                         Language{SystemLanguage::German, {{"a", "Zwei\r\nZeilen"}}}};
    // The repeated "a" gives one line with its first text. Each line-break character becomes a
    // backtick, so "\r\n" turns into two, which keeps a row on one line. German has no "b" and
    // shows the English text, and the last line ends without a newline.
    EXPECT_EQ(manager.GetAllTextAsSpreadsheet(),
              "Key\tEnglish\tGerman\n"
              "a\tTwo`lines\tZwei``Zeilen\n"
              "b\tB\tB");

    manager.CopyTranslationToClipboard();
    EXPECT_EQ(engine::Device::Clipboard(), manager.GetAllTextAsSpreadsheet());
}

}  // namespace
