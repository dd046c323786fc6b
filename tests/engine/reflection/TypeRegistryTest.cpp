/*
 * Registers a handful of fixture classes and checks what the registry then tells about them:
 * names, hierarchy, members, attributes and construction. MakeFixture fills a registry, Finish
 * closes it and returns the mistakes it found as texts, and UseTypeRegistry makes it the one that
 * TypeOf and GetType answer from. The fixture takes these steps in that order before each of its
 * tests, while the last two tests run them by hand to provoke mistakes.
 */
#include "engine/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflection/EngineTypes.h"

namespace {

using engine::MemberInfo;
using engine::Reflected;
using engine::TypeInfo;
using engine::TypeRegistry;

// An attribute is a plain struct with no base class; it is attached by value and looked up by its
// C++ type.
struct SaveKeyAttribute {
    std::string key;
    bool saveOnChange = false;
};
struct CategoryAttribute {
    std::string category;
};

class Holder : public Reflected {
    VORN_CLASS(Holder, Reflected)
};
class IntHolder : public Holder {
    VORN_CLASS(IntHolder, Holder)
};

// Not derived from Reflected, so it is registered through Interface instead of Class.
class INamed {
public:
    virtual ~INamed() = default;
};

struct CounterState {
    int counter = 0;
};

// The interface comes first so that the reflected part sits at an offset inside the object.
class Owner : public INamed, public Reflected {
    VORN_CLASS(Owner, Reflected)
public:
    // Looks the state up on each call, so the value follows whichever Runtime is current and
    // starts at 0 in a new one.
    static int& Counter() { return engine::Runtime::Current().State<CounterState>().counter; }
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    int Doubled() const { return level * 2; }

    int level = 1;
    std::string title = "forge";
    // Points to an object that Owner does not own. The declared class matters: it decides which
    // objects the member accepts.
    IntHolder* saveHolder = nullptr;
};

class Forgetful : public Holder {};  // no VORN_CLASS: GetType() answers Holder

class ZeroRecord : public Reflected {
    VORN_CLASS(ZeroRecord, Reflected)
public:
    // With `day` left at its initializer, only clearing the registered fields after construction
    // can bring it to 0.
    explicit ZeroRecord(engine::ZeroInit) : year(0) {}  // leaves `day` at 1 on purpose
    ZeroRecord(int y, int d) : year(y), day(d) {}
    int year = 1;
    int day = 1;
};

class ComponentRoot : public Reflected {
    VORN_CLASS(ComponentRoot, Reflected)
};
// Never marked as a component itself; it gets that from its base.
class Mover : public ComponentRoot {
    VORN_CLASS(Mover, ComponentRoot)
};

// An empty template is enough, because only its registration and the composed name are tested.
template <class K, class V>
struct FixtureMap {};

// The engine types bring the root class Reflected and the built-in types. Without the root, Finish
// would report an unregistered base for the classes deriving from it.
std::shared_ptr<TypeRegistry> MakeFixture() {
    auto registry = std::make_shared<TypeRegistry>("Fixture");
    engine::RegisterEngineTypes(*registry);
    registry->Interface<INamed>("Vorn.Test.INamed");
    registry->Class<Holder>("Vorn.Test.Holder");
    registry->Class<IntHolder>("Vorn.Test.IntHolder").Base<Holder>();
    // The order of the chain carries meaning. Attr before the first field belongs to the class, as
    // with CategoryAttribute; after a field, Attr, NonPublic and Serialized belong to that field.
    // So `title` is the one that becomes non-public and serialized, and SaveKeyAttribute goes to
    // `saveHolder`. Moving a line moves its effect.
    registry->Class<Owner>("Vorn.Test.Owner")
        .Implements<INamed>()
        .Attr(CategoryAttribute{"GDPR"})
        .Field("level", &Owner::level)
        .Field("title", &Owner::title)
        .NonPublic()
        .Serialized()
        .Field("saveHolder", &Owner::saveHolder)
        .Attr(SaveKeyAttribute{"OwnerHolder", true})
        .StaticField("Counter", &Owner::Counter)
        .Property("Level", &Owner::Level, &Owner::SetLevel)
        .Property("Doubled", &Owner::Doubled);
    registry->Class<ZeroRecord>("Vorn.Test.ZeroRecord")
        .ZeroConstructed()
        .Field("year", &ZeroRecord::year)
        .Field("day", &ZeroRecord::day);
    registry->Class<ComponentRoot>("Vorn.Test.ComponentRoot").ComponentRoot();
    // No Base call is needed, since VORN_CLASS already names it.
    registry->Class<Mover>("Vorn.Test.Mover");
    registry->GenericDefinition<FixtureMap>("System.Collections.Generic.Dictionary`2")
        .InAssembly(std::string(engine::SystemAssemblyName));
    // Registered without a name: the full name is put together from the generic definition and the
    // names of the arguments.
    registry->Class<FixtureMap<std::string, std::int32_t>>().Of<FixtureMap, std::string, std::int32_t>();
    return registry;
}

class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        registry = MakeFixture();
        // Kept instead of checked here, so that one test can state that the fixture itself
        // registers without mistakes.
        problems = registry->Finish();
        engine::UseTypeRegistry(registry);
    }
    const TypeInfo& Type(std::string_view fullName) {
        const TypeInfo* type = registry->FindByFullName(fullName);
        EXPECT_NE(type, nullptr) << fullName;
        return *type;
    }

    // Declared first, so it exists before the registry is set up and is destroyed after it.
    engine::Runtime runtime;
    std::shared_ptr<TypeRegistry> registry;
    std::vector<std::string> problems;
};

TEST_F(TypeRegistryTest, BuiltInAndGenericNamesAreTheOnesStoredTextsCarry) {
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(engine::TypeOf<std::int32_t>().FullName(), "System.Int32");
    EXPECT_EQ(engine::TypeOf<bool>().FullName(), "System.Boolean");
    EXPECT_EQ(engine::TypeOf<double>().FullName(), "System.Double");
    EXPECT_EQ(engine::TypeOf<std::string>().FullName(), "System.String");
    // Each generic argument is written with its assembly in its own pair of brackets, inside the
    // pair that encloses the whole list. The outer type is written without its assembly.
    const std::string system = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    EXPECT_EQ(engine::TypeOf<std::vector<std::string>>().FullName(),
              "System.Collections.Generic.List`1[[System.String" + system + "]]");
    const TypeInfo& map = engine::TypeOf<FixtureMap<std::string, std::int32_t>>();
    EXPECT_EQ(map.FullName(),
              "System.Collections.Generic.Dictionary`2[[System.String" + system + "],[System.Int32" + system + "]]");
    EXPECT_EQ(map.Name(), "Dictionary`2");
    EXPECT_EQ(map.Namespace(), "System.Collections.Generic");
    EXPECT_EQ(map.GenericDefinition(), registry->FindGenericDefinition<FixtureMap>());
    ASSERT_EQ(map.GenericArguments().size(), 2u);
    EXPECT_EQ(map.GenericArguments()[1], registry->Find<std::int32_t>());
    // Compares addresses: looking up the composed name leads to the same TypeInfo object, not to
    // an equal one.
    EXPECT_EQ(&Type(map.FullName()), &map);
}

TEST_F(TypeRegistryTest, HierarchyAbstractnessAndComponentFlag) {
    const TypeInfo& owner = engine::TypeOf<Owner>();
    EXPECT_EQ(owner.Name(), "Owner");
    EXPECT_EQ(owner.Namespace(), "Vorn.Test");
    EXPECT_EQ(owner.Base(), registry->Find<Reflected>());  // taken from VORN_CLASS
    ASSERT_EQ(owner.Interfaces().size(), 1u);
    EXPECT_TRUE(owner.Interfaces()[0]->IsInterface());
    EXPECT_TRUE(owner.Interfaces()[0]->IsAbstract());
    EXPECT_TRUE(owner.Interfaces()[0]->IsAssignableFrom(owner));
    EXPECT_FALSE(owner.IsAbstract());
    EXPECT_EQ(owner.GetAttribute<CategoryAttribute>()->category, "GDPR");
    EXPECT_TRUE(engine::TypeOf<Mover>().IsComponent());
    EXPECT_TRUE(engine::TypeOf<ComponentRoot>().IsComponent());
    EXPECT_FALSE(owner.IsComponent());
    EXPECT_EQ(registry->FindByName("IntHolder"), &engine::TypeOf<IntHolder>());
    EXPECT_EQ(registry->Types().front(), registry->Find<Reflected>());
}

TEST_F(TypeRegistryTest, GetTypeAnswersTheRegisteredTypeThroughTheRuntimeRegistry) {
    Owner owner;
    const Reflected& asRoot = owner;
    EXPECT_EQ(&asRoot.GetType(), registry->Find<Owner>());
    // An empty list means that each class checked answers GetType with its own type.
    EXPECT_TRUE(registry->CheckClassMacros().empty());

    // Without a registry GetType still returns a reference, to a type that says it is not
    // registered. Callers test IsRegistered instead of a null pointer.
    engine::UseTypeRegistry(nullptr);
    EXPECT_FALSE(owner.GetType().IsRegistered());
}

TEST_F(TypeRegistryTest, FieldsAndPropertiesRoundTripThroughTheirMembers) {
    const TypeInfo& type = engine::TypeOf<Owner>();
    Owner owner;
    // Access through the root reference makes the member find its way back to the Owner object.
    // The root part does not start where the object starts, so using its address unchanged would
    // reach the wrong memory.
    Reflected& asRoot = owner;

    const MemberInfo* level = type.FindMember("level");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->Set(asRoot, 7));
    EXPECT_EQ(owner.level, 7);
    // Get returns an optional, which is empty when the requested type is not the member's type. No
    // conversion takes place, not even from int to double.
    EXPECT_EQ(level->Get<int>(asRoot), 7);
    EXPECT_EQ(level->MemberType(), registry->Find<std::int32_t>());
    EXPECT_FALSE(level->Get<double>(asRoot).has_value());  // wrong value type

    const MemberInfo* title = type.FindMember("title");
    EXPECT_FALSE(title->IsPublic());
    EXPECT_TRUE(title->IsSerialized());
    *title->AddressAs<std::string>(owner) = "anvil";
    // AddressAs points at the field itself, so the write needs no Set call.
    EXPECT_EQ(owner.title, "anvil");

    const MemberInfo* property = type.FindMember("Level");
    EXPECT_TRUE(property->IsProperty());
    EXPECT_TRUE(property->HasSetter());
    // A property consists of functions and has no storage to point to, even though a field happens
    // to back this one.
    EXPECT_EQ(property->Address(owner), nullptr);
    EXPECT_TRUE(property->Set(owner, 12));
    EXPECT_EQ(property->Get<int>(owner), 12);
    const MemberInfo* readOnly = type.FindMember("Doubled");
    EXPECT_FALSE(readOnly->HasSetter());
    // A refused Set changes nothing: the level is still 12, so the next line reads 24.
    EXPECT_FALSE(readOnly->Set(owner, 1));
    EXPECT_EQ(readOnly->Get<int>(owner), 24);

    Holder notAnOwner;
    // The object's class is checked before the field is read. An object of another class and an
    // empty reference both give an empty result.
    EXPECT_FALSE(level->Get<int>(notAnOwner).has_value());
    EXPECT_FALSE(level->Get<int>(engine::ObjectRef()).has_value());
}

TEST_F(TypeRegistryTest, ObjectReferenceMembersCarryTheirAttributeAndCheckTheClass) {
    const MemberInfo* member = engine::TypeOf<Owner>().FindMember("saveHolder");
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->IsObjectReference());
    // The member type is the class pointed to, not the pointer type.
    EXPECT_EQ(member->MemberType(), registry->Find<IntHolder>());
    const SaveKeyAttribute* attribute = member->GetAttribute<SaveKeyAttribute>();
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->key, "OwnerHolder");
    EXPECT_TRUE(attribute->saveOnChange);
    EXPECT_EQ(engine::TypeOf<Owner>().FindMember("level")->GetAttribute<SaveKeyAttribute>(), nullptr);

    Owner owner;
    IntHolder holder;
    Holder wrongClass;
    EXPECT_TRUE(member->SetObject(owner, &holder));
    EXPECT_EQ(owner.saveHolder, &holder);
    EXPECT_EQ(member->GetObject(owner), &holder);
    // Holder is the base of IntHolder, not the other way round. Storing it would leave an
    // IntHolder pointer to an object that is none, so the call is refused and the old value stays.
    EXPECT_FALSE(member->SetObject(owner, &wrongClass));
    EXPECT_EQ(owner.saveHolder, &holder);
}

TEST_F(TypeRegistryTest, StaticMemberLivesInTheCurrentRuntime) {
    const MemberInfo* counter = engine::TypeOf<Owner>().FindMember("Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->IsStatic());
    // A static member needs no object, so the empty reference that fails for `level` works here.
    EXPECT_TRUE(counter->Set(engine::ObjectRef(), 5));
    EXPECT_EQ(Owner::Counter(), 5);
    EXPECT_EQ(counter->Get<int>(engine::ObjectRef()), 5);
    {
        // The same member now reads the new runtime's state, which starts at 0. When this runtime
        // ends, the 5 stored in the outer one is visible again.
        engine::Runtime restarted;
        EXPECT_EQ(counter->Get<int>(engine::ObjectRef()), 0);
    }
    EXPECT_EQ(Owner::Counter(), 5);
}

TEST_F(TypeRegistryTest, RecordWithoutParameterlessConstructorStartsWithEveryFieldZero) {
    const TypeInfo& type = engine::TypeOf<ZeroRecord>();
    EXPECT_EQ(type.GetConstruction(), engine::Construction::Zeroed);
    std::unique_ptr<Reflected> created = type.Create();
    // Only a view for the checks; `created` keeps the ownership.
    auto* record = dynamic_cast<ZeroRecord*>(created.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->year, 0);
    // The constructor alone would leave 1 here.
    EXPECT_EQ(record->day, 0);
    EXPECT_EQ(engine::TypeOf<Owner>().GetConstruction(), engine::Construction::Parameterless);
}

TEST(TypeRegistryCheck, SelfCheckCatchesAClassRegisteredWithoutItsMacro) {
    engine::Runtime runtime;
    engine::Log::SetCapture(true);
    auto registry = MakeFixture();
    // Forgetful inherits GetType from Holder, so its objects pass for Holders. The self-check
    // finds this by comparing the answer with the registered type.
    registry->Class<Forgetful>("Vorn.Test.Forgetful").Base<Holder>();
    std::vector<std::string> problems = registry->Finish();
    engine::UseTypeRegistry(registry);

    std::vector<const TypeInfo*> missing = registry->CheckClassMacros();
    // ASSERT, because the next line reads the first element.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]->FullName(), "Vorn.Test.Forgetful");
    EXPECT_TRUE(engine::Log::AnyContaining("Vorn.Test.Forgetful answers GetType() with Vorn.Test.Holder"));
    // Finish already saw that the inherited VORN_CLASS names another base.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Vorn.Test.Forgetful"), std::string::npos);
}

TEST(TypeRegistryCheck, RegistrationMistakesAreReportedByFinish) {
    engine::Runtime runtime;
    engine::Log::SetCapture(true);
    TypeRegistry registry;
    registry.Class<Holder>("Vorn.Test.Holder");  // its base, the root object, is not registered
    registry.Class<Holder>("Vorn.Test.HolderAgain");
    // A different class under a name already in use, unlike the line above, which repeats the
    // class under a new name.
    registry.Class<IntHolder>("Vorn.Test.Holder");
    std::vector<std::string> problems = registry.Finish();
    EXPECT_EQ(problems.size(), 3u);  // unregistered base, type registered twice, shared full name
    // Three calls leave two types, because Holder counts once.
    EXPECT_EQ(registry.Types().size(), 2u);
    // Finish closes the registry: a later registration is not taken up, and Find returns null for
    // it.
    registry.Class<Mover>("Vorn.Test.Late");
    EXPECT_EQ(registry.Find<Mover>(), nullptr);
}

}  // namespace
