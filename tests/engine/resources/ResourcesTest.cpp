/*
 * Checks the two things that resources offer: JSON settings assets read from the program folder,
 * and templates, which are functions registered by name that build a product. The asset tests
 * write files into a temporary program folder and load them by relative path. The captured log
 * tells a missing asset, which is silent, from a broken one, which is reported. Templates need no
 * file and live as long as their Runtime.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "support/TemporaryFolder.h"

namespace sample {

// A settings asset with one required field and one with a default.
struct VolumeSettings {
    std::string channel;
    float volume = 1.0f;
};

// The JSON library finds this function through the namespace of VolumeSettings, so both must stay
// in the same one. A missing "channel" throws in at(), which makes the field required, while
// value() falls back to 1.0.
void from_json(const nlohmann::json& json, VolumeSettings& settings) {
    json.at("channel").get_to(settings.channel);
    settings.volume = json.value("volume", 1.0f);
}

}  // namespace sample

namespace {

using engine::Log;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        engine::DataFolders::SetProgram(program.Path());
        // The empty sink keeps the expected messages out of the test output; capturing still
        // collects them for the checks.
        Log::SetSink([](const engine::LogLine&) {});
        Log::SetCapture(true);
    }
    // Takes the same path that Load takes, without folder or extension: "Vorn/VolumeSettings" is
    // written to assets/Resources/Vorn/VolumeSettings.json.
    void WriteAsset(const std::string& path, const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomically(program.Path() / "assets/Resources" / (path + ".json"), text));
    }

    engine::Runtime runtime;
    testing_support::TemporaryFolder program;
};

// ---- Settings assets --------------------------------------------------------------------

TEST_F(ResourcesTest, ASettingsAssetIsReadFromTheResourcesFolderByRelativePath) {
    WriteAsset("Vorn/VolumeSettings", R"({"channel": "music", "volume": 0.25})");

    auto settings = Resources::Load<sample::VolumeSettings>("Vorn/VolumeSettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->channel, "music");
    EXPECT_EQ(settings->volume, 0.25f);
    EXPECT_EQ(Resources::LoadJson("Vorn/VolumeSettings")->at("channel"), "music");
}

TEST_F(ResourcesTest, AMissingAssetIsNulloptWithoutALogLine) {
    EXPECT_FALSE(Resources::LoadJson("Vorn/Missing"));
    EXPECT_FALSE(Resources::Load<sample::VolumeSettings>("Vorn/Missing"));
    // A missing asset is an ordinary answer, so callers may probe for optional ones without
    // filling the log.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(ResourcesTest, AFieldWithItsDefaultMayBeLeftOut) {
    WriteAsset("Vorn/VolumeSettings", R"({"channel": "effects"})");
    auto settings = Resources::Load<sample::VolumeSettings>("Vorn/VolumeSettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->volume, 1.0f);
}

// `logged` is a part of the message expected for the text, and `name` becomes the end of the
// test's name, so it may hold only letters, digits and underscores.
struct BadAsset {
    const char* name;
    const char* text;
    const char* logged;
};

class ResourcesBadAssetTest : public ResourcesTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(ResourcesBadAssetTest, IsNulloptWithALogLineNamingTheAsset) {
    WriteAsset("Vorn/VolumeSettings", GetParam().text);
    EXPECT_FALSE(Resources::Load<sample::VolumeSettings>("Vorn/VolumeSettings"));
    // Exactly one line per broken asset. ASSERT, because the checks below read the first entry.
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].message.find("\"Vorn/VolumeSettings\""), std::string::npos);
    EXPECT_NE(Log::Captured()[0].message.find(GetParam().logged), std::string::npos) << Log::Captured()[0].message;
}

// The first three texts fail while being parsed, the others while being turned into the struct.
// 1e400 is well-formed but larger than a double can hold, about 1.8e308, and the parser rejects
// it; its missing channel is never looked at. The array fails because it cannot be asked for a
// named field.
INSTANTIATE_TEST_SUITE_P(
    Assets, ResourcesBadAssetTest,
    ::testing::Values(BadAsset{"NotJson", "{\"channel\": ", "is not valid JSON"},
                      BadAsset{"Empty", "", "is not valid JSON"},
                      BadAsset{"DoubleOverflow", R"({"volume": 1e400})", "is not valid JSON"},
                      BadAsset{"MissingField", R"({"volume": 0.5})", "does not fit sample::VolumeSettings"},
                      BadAsset{"WrongFieldType", R"({"channel": 3})", "does not fit sample::VolumeSettings"},
                      BadAsset{"NotAnObject", "[1, 2]", "does not fit"}),
    [](const auto& info) { return std::string(info.param.name); });

// Works without the fixture, so the program folder is not redirected and the real asset is read.
// On failure the message shows the path that was tried.
TEST(ShippedResourcesTest, TheLoggerSettingsAssetIsValidJson) {
    engine::Runtime runtime;
    auto settings = Resources::LoadJson("Vorn/LoggerSettings");
    ASSERT_TRUE(settings) << Resources::PathOf("Vorn/LoggerSettings");
    EXPECT_TRUE(settings->at("alwaysLogErrors").is_boolean());
    EXPECT_TRUE(settings->at("CategorySettings").is_array());
}

// ---- Templates --------------------------------------------------------------------------

struct Widget {
    std::string name;
};

// What is stored is the function, not a product, so two builds never share an object.
TEST_F(ResourcesTest, ARegisteredTemplateBuildsANewProductEachTime) {
    Resources::RegisterTemplate<std::unique_ptr<Widget>>("Vorn/LoadingScreen",
                                                         [] { return std::make_unique<Widget>(Widget{"loading"}); });

    auto build = Resources::FindTemplate<std::unique_ptr<Widget>>("Vorn/LoadingScreen");
    // The result is a pointer to the template, and null means not found, so it is checked before
    // the calls.
    ASSERT_NE(build, nullptr);
    auto first = (*build)();
    auto second = (*build)();
    EXPECT_EQ(first->name, "loading");
    EXPECT_NE(first.get(), second.get());
}

TEST_F(ResourcesTest, AMissingTemplateOrOneOfAnotherProductIsNull) {
    Resources::RegisterTemplate<int>("Vorn/Number", [] { return 4; });

    EXPECT_EQ(Resources::FindTemplate("Vorn/Missing"), nullptr);
    EXPECT_EQ(Resources::FindTemplate<int>("Vorn/Missing"), nullptr);
    // The name exists, but its product is an int. The typed lookup compares the product type too
    // and returns null, while the untyped one below finds the entry by name alone.
    EXPECT_EQ(Resources::FindTemplate<std::unique_ptr<Widget>>("Vorn/Number"), nullptr);
    ASSERT_NE(Resources::FindTemplate("Vorn/Number"), nullptr);
    EXPECT_EQ(Resources::FindTemplate("Vorn/Number")->ProductType(), typeid(int));
}

TEST_F(ResourcesTest, RegisteringANameAgainReplacesTheTemplate) {
    Resources::RegisterTemplate<int>("Vorn/Number", [] { return 1; });
    // The later registration wins, and the log mentions it, since two parts using one name is
    // easily a mistake.
    Resources::RegisterTemplate<int>("Vorn/Number", [] { return 2; });
    EXPECT_EQ((*Resources::FindTemplate<int>("Vorn/Number"))(), 2);
    EXPECT_TRUE(Log::AnyContaining("registered again"));
}

TEST(ResourcesRuntimeTest, TemplatesBelongToTheirRuntime) {
    {
        engine::Runtime runtime;
        Resources::RegisterTemplate<int>("Vorn/Number", [] { return 1; });
    }
    // Created after the first runtime has ended, so a template found here could only have outlived
    // its owner.
    engine::Runtime fresh;
    EXPECT_EQ(Resources::FindTemplate("Vorn/Number"), nullptr);
}

}  // namespace
