/*
 * Pins how enums travel through the serializer: by name where there is one, by number where there
 * is none, and as comma-separated names for flag sets. A small registry with one plain enum, one
 * flag enum and a class using both is installed before each test. The tests then cover writing,
 * reading back and refusal, also for enums used as map keys and inside boxed values.
 */
#include "framework/serialization/EnumCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/core/ProgramTypes.h"
#include "framework/serialization/OrderedMap.h"
#include "framework/serialization/Serializer.h"

namespace {

using namespace Vorn::Serialization;

// The gaps are deliberate test material: 3 is a legal value of the type but has no name.
enum class Metal { Iron = 0, Bronze = 1, Gold = 5 };
// Bit 8 has no name, and the one-byte base limits numbers to 0 through 255; the tests use both
// limits.
enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2, Run = 4, All = 7 };

class Anvil : public engine::Reflected {
    VORN_CLASS(Anvil, engine::Reflected)
public:
    Metal metal = Metal::Bronze;
    Access access = Access::None;
    std::vector<Metal> spares;
};

std::shared_ptr<engine::TypeRegistry> MakeFixture() {
    auto registry = std::make_shared<engine::TypeRegistry>("Fixture");
    // The fixture types are added through the same call that registers the program's own types, so
    // the serializer finds both in one registry. The names given here are the ones that appear as
    // $type in boxed text.
    Vorn::Core::RegisterProgramTypes(*registry, [](engine::TypeRegistry& types) {
        types.Enum<Metal>("Fixture.Metal")
            .Value("Iron", Metal::Iron)
            .Value("Bronze", Metal::Bronze)
            .Value("Gold", Metal::Gold);
        types.Enum<Access>("Fixture.Access")
            .Flags()
            .Value("None", Access::None)
            .Value("Read", Access::Read)
            .Value("Write", Access::Write)
            .Value("Run", Access::Run)
            .Value("All", Access::All);
        types.Class<Anvil>("Fixture.Anvil")
            .Field("metal", &Anvil::metal)
            .Field("access", &Anvil::access)
            .Field("spares", &Anvil::spares);
    });
    // Finish returns the problems it found, so an empty result means the registration is sound.
    EXPECT_TRUE(registry->Finish().empty());
    return registry;
}

// The enum has a fixed base type, so casting an unnamed combination such as 9 is well defined.
Access Flags(int bits) { return static_cast<Access>(bits); }

class EnumCodecTest : public ::testing::Test {
protected:
    // Members are constructed before the constructor body, so the runtime already exists when the
    // registry is installed.
    EnumCodecTest() { engine::UseTypeRegistry(MakeFixture()); }

    template <class T>
    static std::string Text(const T& value) {
        JsonResult<std::string> text = Serializer::Serialize(value);
        // A failure is turned into text so that the comparison in the test shows the serializer's
        // message.
        return text ? text.Value() : "error: " + text.Error();
    }

    engine::Runtime runtime;
};

TEST_F(EnumCodecTest, ValuesWriteAsTheirNamesAndFlagSetsAsTheNamesTheyAreMadeOf) {
    EXPECT_EQ(Text(Metal::Gold), "\"Gold\"");
    EXPECT_EQ(Text(Flags(0)), "\"None\"");
    EXPECT_EQ(Text(Flags(1 | 2)), "\"Read,Write\"");
    EXPECT_EQ(Text(Flags(4 | 1)), "\"Read,Run\"");
    // A name for the whole value wins over its parts: 7 is written All, not Read,Write,Run.
    EXPECT_EQ(Text(Flags(7)), "\"All\"");
    // Values that no names make up keep their number.
    EXPECT_EQ(Text(static_cast<Metal>(3)), "3");
    // 9 is Read plus the unnamed 8. The whole value falls back to its number, so the unnamed bit
    // is not lost.
    EXPECT_EQ(Text(Flags(1 | 8)), "9");

    Anvil anvil;
    anvil.access = Flags(2 | 4);
    anvil.spares = {Metal::Iron, Metal::Gold};
    EXPECT_EQ(Text(anvil), "{\"metal\":\"Bronze\",\"access\":\"Write,Run\",\"spares\":[\"Iron\",\"Gold\"]}");
    // A box has no static type to read back into, so the registered type name is written beside
    // the content.
    EXPECT_EQ(Text(Vorn::OrderedMap<std::string, BoxedValue>{{"k", BoxedValue::Of(Metal::Gold)}}),
              "{\"k\":{\"$content\":\"Gold\",\"$type\":\"Fixture.Metal\"}}");
    // Map keys have to be strings, so an unnamed key is its number in quotes.
    EXPECT_EQ(Text(Vorn::OrderedMap<Metal, int>{{Metal::Gold, 1}, {static_cast<Metal>(3), 2}}), "{\"Gold\":1,\"3\":2}");
}

TEST_F(EnumCodecTest, NamesFlagSetsAndNumbersReadBack) {
    // The quoted number must be readable because unnamed map keys are written that way.
    const std::pair<const char*, Metal> metals[] = {
        {"\"Gold\"", Metal::Gold}, {"5", Metal::Gold}, {"\"5\"", Metal::Gold}, {"3", static_cast<Metal>(3)}};
    for (auto [text, metal] : metals) {
        JsonResult<Metal> read = Serializer::Deserialize<Metal>(text);
        ASSERT_TRUE(read) << text << ": " << read.Error();
        EXPECT_EQ(read.Value(), metal) << text;
    }
    // Order does not matter and a blank after the comma is accepted: "Read, Run" gives 1 | 4 = 5.
    const std::pair<const char*, int> sets[] = {{"\"Read,Write\"", 3}, {"\"Write,Read\"", 3}, {"\"Read, Run\"", 5},
                                                {"\"All\"", 7},        {"\"None\"", 0},       {"9", 9}};
    for (auto [text, bits] : sets) {
        JsonResult<Access> read = Serializer::Deserialize<Access>(text);
        ASSERT_TRUE(read) << text << ": " << read.Error();
        EXPECT_EQ(read.Value(), Flags(bits)) << text;
    }

    auto anvil = Serializer::Deserialize<Anvil>("{\"metal\":\"Gold\",\"access\":\"Read,Run\",\"spares\":[\"Iron\"]}");
    ASSERT_TRUE(anvil) << anvil.Error();
    EXPECT_EQ(anvil.Value().metal, Metal::Gold);
    EXPECT_EQ(anvil.Value().access, Flags(5));
    EXPECT_EQ(anvil.Value().spares, std::vector<Metal>{Metal::Iron});
    auto byMetal = Serializer::Deserialize<Vorn::OrderedMap<Metal, int>>("{\"Gold\":1,\"3\":2}");
    ASSERT_TRUE(byMetal) << byMetal.Error();
    EXPECT_EQ(byMetal.Value(), (Vorn::OrderedMap<Metal, int>{{Metal::Gold, 1}, {static_cast<Metal>(3), 2}}));
    auto boxed = Serializer::Deserialize<BoxedValue>("{\"$content\":\"Gold\",\"$type\":\"Fixture.Metal\"}");
    ASSERT_TRUE(boxed) << boxed.Error();
    ASSERT_NE(boxed.Value().As<Metal>(), nullptr);
    EXPECT_EQ(*boxed.Value().As<Metal>(), Metal::Gold);
}

TEST_F(EnumCodecTest, UnknownNamesAndNumbersOutsideTheTypeAreRefused) {
    // Names are case-sensitive, a list of names is refused because Metal is not registered as
    // flags, and 1.0 is refused because it is not written as an integer.
    for (const char* text : {"\"Silver\"", "\"gold\"", "\"\"", "\"Iron,Gold\"", "1.0", "true", "null", "[\"Gold\"]"})
        EXPECT_FALSE(Serializer::Deserialize<Metal>(text)) << text;
    // A trailing comma or one unknown name spoils the whole set. 256 and -1 do not fit the
    // one-byte base and must not wrap round to 0 and 255.
    for (const char* text : {"\"Read,\"", "\"Read,Fly\"", "256", "-1"})
        EXPECT_FALSE(Serializer::Deserialize<Access>(text)) << text;
}

}  // namespace
