#pragma once
// The save state tests' fixture. The game's first scene ("Game", build index 0) holds one owner
// of every kind of value; tests that need the restart to leave a scene move on to "Shop" first.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "framework/save/SaveState.h"
#include "framework/save/SaveValueKinds.h"
#include "framework/serialization/BoxedValue.h"
#include "support/framework/save/SaveFixture.h"

namespace testing_support {

// The type names the stored text gives to a list of strings and a map of strings to ints.
inline const std::string kSystem = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string kListOfStrings = "System.Collections.Generic.List`1[[System.String" + kSystem + "]]";
inline const std::string kStringToIntMap =
    "System.Collections.Generic.Dictionary`2[[System.String" + kSystem + "],[System.Int32" + kSystem + "]]";

class SaveStateManagerTest : public SaveFixture {
protected:
    explicit SaveStateManagerTest(std::optional<engine::RuntimePlatform> platform = std::nullopt);

    static KindsOwner& Kinds();
    static Vorn::Save::SaveValueInt& Gold();
    static std::vector<std::string> KeysOf(const Vorn::Save::SaveState& state);
    static Vorn::Save::SaveState StateOf(std::vector<std::pair<std::string, Vorn::Serialization::BoxedValue>> entries);
    static Vorn::Save::SaveState Parsed(const std::string& text);
    static std::string Serialized();
    // Applies at once (no loading screen) and records the completion.
    void Apply(const Vorn::Save::SaveState& state);
    static std::vector<std::string> StoredTexts();

    std::function<void()> buildShop;
};

}  // namespace testing_support
