/*
 * Sets up the scenes and the shorthand with which tests build, parse, apply and inspect save
 * states. The constructor loads "Game", whose KindsOwner declares the save values, and then resets
 * the save manager, so each test starts from values it sets itself. Results come back as plain
 * keys, texts or story entries that can be compared directly.
 */
#include "support/framework/save/SaveStateManagerTest.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveStateManager.h"
#include "framework/serialization/Serializer.h"

namespace testing_support {

using engine::GameObject;
using engine::PlayerPrefs;
using Vorn::Save::SaveManager;
using Vorn::Save::SaveState;
using Vorn::Save::SaveStateManager;
using Vorn::Serialization::BoxedValue;
using Vorn::Serialization::Serializer;

SaveStateManagerTest::SaveStateManagerTest(std::optional<engine::RuntimePlatform> platform) {
    // Set before the scenes load, so that start-up code already sees the chosen platform.
    if (platform) engine::Platform::SetCurrent(*platform);
    AddScene("Game", [](engine::Scene&) { GameObject::Create("Kinds")->AddComponent<KindsOwner>(); });
    // buildShop is looked up when the scene loads, not here, so a test can assign it after
    // construction; left empty, the scene adds nothing.
    AddScene("Shop", [this](engine::Scene&) {
        if (buildShop) buildShop();
    });
    LoadNow("Game");
    SaveManager::Reset();  // only what a test sets is populated
}

// Needs a loaded KindsOwner, since front() has no meaning on an empty result; after a move to
// "Shop" there is one only if buildShop makes it.
KindsOwner& SaveStateManagerTest::Kinds() { return *engine::FindObjectsOfType<KindsOwner>().front(); }

// Goes by the key of KindsOwner::saveGold rather than through the field, so no owner has to be in
// the scene.
Vorn::Save::SaveValueInt& SaveStateManagerTest::Gold() {
    return *Vorn::Save::SaveValue<>::CreateInstance<Vorn::Save::SaveValueInt>("KindsOwnerGold");
}

std::vector<std::string> SaveStateManagerTest::KeysOf(const SaveState& state) {
    std::vector<std::string> keys;
    for (const auto& entry : state.saveStateEntries) keys.push_back(entry.key);
    return keys;
}

SaveState SaveStateManagerTest::StateOf(std::vector<std::pair<std::string, BoxedValue>> entries) {
    SaveState state;
    for (auto& [key, value] : entries) state.saveStateEntries.Set(key, std::move(value));
    return state;
}

// A text that does not parse fails the test but still yields an empty state, so the caller can
// carry on.
SaveState SaveStateManagerTest::Parsed(const std::string& text) {
    auto parsed = Serializer::Deserialize<SaveState>(text);
    EXPECT_TRUE(parsed) << parsed.Error();
    return parsed ? parsed.Value() : SaveState();
}

std::string SaveStateManagerTest::Serialized() {
    auto text = SaveStateManager::GetCurrentSaveStateSerialized();
    EXPECT_TRUE(text) << text.Error();
    return text ? text.Value() : std::string();
}

// The story entry tells whether the save block was still on at the moment the completion ran.
void SaveStateManagerTest::Apply(const SaveState& state) {
    SaveStateManager::LoadSaveState(state, std::nullopt, [this] {
        story.push_back(SaveManager::SaveBlock() ? "complete while blocked" : "complete");
    });
}

// Gives ten texts in the order of this list, whatever is stored; "<missing>" tells an absent key
// from an empty text. KindsOwnerSwitches is the one KindsOwner key not covered.
std::vector<std::string> SaveStateManagerTest::StoredTexts() {
    std::vector<std::string> texts;
    for (const char* key :
         {"KindsOwnerGold", "KindsOwnerFlag", "KindsOwnerRate", "KindsOwnerTotal", "KindsOwnerName",
          "KindsOwnerPosition", "KindsOwnerTags", "KindsOwnerLevels", "KindsOwnerByIndex", "KindsOwnerFirstPlay"})
        texts.push_back(PlayerPrefs::GetString(key, "<missing>"));
    return texts;
}

}  // namespace testing_support
