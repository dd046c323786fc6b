/*
 * Covers the text a save value reads when it is made and writes in a full save. Tests that need
 * stored text fill PlayerPrefs before Make, because a value picks up its text as it is created.
 * Text that fails to parse is logged and replaced by the default, while a null reference is stored
 * as empty text and counts as no data after a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StoredTextExcerpt.h"
#include "support/framework/save/SaveValueTest.h"

namespace {

using engine::PlayerPrefs;
using testing_support::SaveValueTest;
using namespace Vorn::Save;

// A key that would not read back must not keep the rest of the dictionary from being saved.
TEST_F(SaveValueTest, DictionaryEntriesWithUnwritableKeysAreLeftOutAndTheRestIsSaved) {
    PlayerPrefs::SetString("Levels", "{\"tab\\there\":1,\"forge\":2}");
    auto& levels = Make<SaveValueDictionaryStringInt>("Levels");
    ASSERT_TRUE(levels.Value());
    // The copy still holds the loaded key with the tab. Together with the three "$" keys that
    // makes four left out, and only "forge" with its new 5 is written.
    Vorn::OrderedMap<std::string, std::int32_t> changed = *levels.Value();
    changed.Set("forge", 5);
    changed.Set("$type", 6);
    changed.Set("$content", 7);
    changed.Set("$other", 8);
    levels.SetValue(changed);
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Levels"), "{\"forge\":5}");
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(engine::Log::CountContaining("is left out", engine::LogLevel::Warning), 4u);
}

TEST_F(SaveValueTest, AValueNeverSetNorStoredIsNotWritten) {
    SaveValueInt& value = Make<SaveValueInt>("Untouched");
    EXPECT_FALSE(value.IsPopulated());
    SaveManager::SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Untouched"));
    Vorn::Serialization::BoxedValue boxed;
    // An unset int still hands out its default 0 here; a null list, further down, gives false.
    EXPECT_TRUE(value.TryGetValueAsObject(boxed));
    ASSERT_TRUE(boxed.As<std::int32_t>());
    EXPECT_EQ(*boxed.As<std::int32_t>(), 0);
}

TEST_F(SaveValueTest, StoredTextIsReadIntoTheValue) {
    PlayerPrefs::SetString("WholeAsInt", "5.0");
    PlayerPrefs::SetString("Levels", "{\"weaponDravo\":3}");
    PlayerPrefs::SetString("ByIndex", "{}");
    EXPECT_EQ(Make<SaveValueInt>("WholeAsInt").Value(), 5);
    const auto& levels = Make<SaveValueDictionaryStringInt>("Levels");
    ASSERT_TRUE(levels.Value());
    EXPECT_EQ(*levels.Value()->Find("weaponDravo"), 3);
    EXPECT_EQ(levels.DictionaryValue().At("weaponDravo"), 3);
    const auto& byIndex = Make<SaveValueDictionaryIntBool>("ByIndex");
    ASSERT_TRUE(byIndex.Value());
    EXPECT_TRUE(byIndex.Value()->Empty());
}

TEST_F(SaveValueTest, UnreadableTextIsLoggedWithItsStartAndTheNextSaveWritesTheDefault) {
    PlayerPrefs::SetString("Gold", "abc");
    SaveValueInt& gold = Make<SaveValueInt>("Gold");
    EXPECT_EQ(gold.Value(), 0);
    // The failed read still populates the value, which is why the next save replaces "abc" with
    // "0".
    EXPECT_TRUE(gold.IsPopulated());
    EXPECT_TRUE(LogContains("Could not load save value: Gold. Error: "));
    EXPECT_TRUE(LogContains(". Stored text: abc"));
    SaveManager::SaveAll();
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "0");

    const std::string longText = std::string(300, 'x');
    EXPECT_EQ(StoredTextExcerpt(longText).size(), 256u);
    // The two bytes of the accented letter fill places 256 and 257. A cut at 256 would split it,
    // so the excerpt stops at 255.
    const std::string accents = std::string(255, 'a') + "\xC3\xA9" + "tail";
    EXPECT_EQ(StoredTextExcerpt(accents), std::string(255, 'a'));
}

TEST_F(SaveValueTest, ANullReferenceIsStoredEmptyAndCountsAsNoDataAtTheNextStart) {
    Make<SaveValueListString>("Tags").SetValue(SaveValueListString::Held());
    SaveManager::SaveAll();
    // The "absent" fallback tells a key stored with empty text from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("Tags", "absent"), "");
    auto restarted = Restart();
    SaveValueListString& tags = Make<SaveValueListString>("Tags");
    EXPECT_FALSE(tags.IsPopulated());
    EXPECT_EQ(tags.Value(), nullptr);
    Vorn::Serialization::BoxedValue boxed;
    EXPECT_FALSE(tags.TryGetValueAsObject(boxed));
}

}  // namespace
