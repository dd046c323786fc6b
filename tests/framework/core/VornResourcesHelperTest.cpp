/*
 * Checks how the resources helper gets from a type to a resource: it looks in the Vorn folder for
 * the type's simple name, for JSON settings and for scene object templates alike. The fixture
 * points the program folder at a temporary directory, so a test writes just the assets it needs.
 * Types are found through the registry, which the fixture extends with its own settings type.
 */
#include "framework/core/VornResourcesHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolders.h"
#include "framework/core/ProgramTypes.h"
#include "framework/general/PersistentComponent.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace fixture {

struct ShopSettings : engine::Reflected {
    VORN_CLASS(ShopSettings, engine::Reflected)

public:
    int slots = 0;
};

void from_json(const nlohmann::json& json, ShopSettings& settings) { json.at("slots").get_to(settings.slots); }

// Left out of RegisterResourceFixtureTypes, so a lookup by this type finds no registered name to
// build a path from.
struct Unlisted {};

}  // namespace fixture

namespace {

using Vorn::VornResourcesHelper;

void RegisterResourceFixtureTypes(engine::TypeRegistry& registry) {
    // The full name has a prefix that the asset path lacks: Fixture.Settings.ShopSettings is
    // loaded from Vorn/ShopSettings.json.
    registry.Class<fixture::ShopSettings>("Fixture.Settings.ShopSettings");
}

class VornResourcesHelperTest : public testing_support::FrameworkTest {
protected:
    VornResourcesHelperTest() {
        // Static, so the registry is built once and then installed again for each test.
        static const auto types = Vorn::Core::BuildProgramTypes(&RegisterResourceFixtureTypes);
        engine::UseTypeRegistry(types);
        engine::DataFolders::SetProgram(program.Path());
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        auto file = engine::DataFolders::Resources() / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::WriteFileAtomically(file, text));
    }

    testing_support::TemporaryFolder program;
};

TEST_F(VornResourcesHelperTest, SettingsAssetIsFoundBySimpleTypeNameInTheVornFolder) {
    // This miss must not be remembered: the same load has to succeed once the file is there.
    EXPECT_FALSE(VornResourcesHelper::LoadObject<fixture::ShopSettings>());
    WriteAsset("Vorn/ShopSettings.json", R"({"slots": 12})");
    auto settings = VornResourcesHelper::LoadObject<fixture::ShopSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->slots, 12);
    auto untyped = VornResourcesHelper::LoadObject(fixture::ShopSettings::StaticType());
    ASSERT_TRUE(untyped);
    EXPECT_EQ(untyped->at("slots"), 12);
}

TEST_F(VornResourcesHelperTest, SceneObjectTemplateIsFoundBySimpleTypeName) {
    const auto& type = Vorn::General::PersistentComponent::StaticType();
    EXPECT_FALSE(VornResourcesHelper::LoadSceneObject(type));
    engine::Resources::RegisterTemplate<engine::Template>("Vorn/PersistentComponent", [] {
        return engine::Template{
            "Kept", [](engine::GameObject& root) { root.AddComponent<Vorn::General::PersistentComponent>(); }};
    });
    auto recipe = VornResourcesHelper::LoadSceneObject(type);
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->name, "Kept");
}

TEST_F(VornResourcesHelperTest, TypeWithoutRegistrationHasNoResourceAndIsLogged) {
    EXPECT_FALSE(VornResourcesHelper::LoadObject(engine::TypeOf<fixture::Unlisted>()));
    EXPECT_TRUE(LogContains("is not in the type registry"));
}

}  // namespace
