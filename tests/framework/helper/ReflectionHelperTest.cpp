/*
 * Checks how fields are collected across a class hierarchy, filtered by type and compared. A
 * three-level chain with a stop class at its root supplies public, non-public, static and
 * same-named fields, and a separate flat class serves the filter tests. Results are turned into
 * names that include the declaring type, which keeps two fields called sharedName apart and makes
 * the order checkable.
 */
#include "framework/helper/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"

namespace {

// Backs the static Count field, and is kept in the runtime's state so the value does not outlive
// that runtime.
struct CounterState {
    int count = 0;
};

using Vorn::Helper::BindingFlags;
using Vorn::Helper::ReflectionHelper;

class StopBase : public engine::Reflected {
    VORN_CLASS(StopBase, engine::Reflected)
public:
    int stopField = 0;
};
class Middle : public StopBase {
    VORN_CLASS(Middle, StopBase)
public:
    int hiddenInMiddle = 0;
    int sharedName = 0;
};
// Declares its own sharedName, which hides the one in Middle without replacing it: both remain
// separate fields with separate entries.
class Leaf : public Middle {
    VORN_CLASS(Leaf, Middle)
public:
    int leafField = 0;
    int sharedName = 0;
    // Returns a reference, so the static field can be registered through this accessor although
    // its storage lives in the runtime.
    static int& Count() { return engine::Runtime::Current().State<CounterState>().count; }
};
class Event : public engine::Reflected {
    VORN_CLASS(Event, engine::Reflected)
public:
    std::string a;
    int b = 0;
    int c = 0;
};

std::shared_ptr<engine::TypeRegistry> MakeFixture() {
    auto registry = std::make_shared<engine::TypeRegistry>("Fixture");
    engine::RegisterEngineTypes(*registry);
    registry->Class<StopBase>("Fixture.StopBase").Field("stopField", &StopBase::stopField);
    // NonPublic applies to the field registered just before it: hiddenInMiddle is non-public here
    // and sharedName stays public.
    registry->Class<Middle>("Fixture.Middle")
        .Field("hiddenInMiddle", &Middle::hiddenInMiddle)
        .NonPublic()
        .Field("sharedName", &Middle::sharedName);
    registry->Class<Leaf>("Fixture.Leaf")
        .Field("leafField", &Leaf::leafField)
        .Field("sharedName", &Leaf::sharedName)
        .StaticField("Count", &Leaf::Count)
        .NonPublic();
    registry->Class<Event>("Fixture.Event")
        .Field("a", &Event::a)
        .Field("b", &Event::b)
        .Field("c", &Event::c)
        .NonPublic();
    registry->Finish();
    return registry;
}

std::vector<std::string> Names(const ReflectionHelper::FieldList& fields) {
    std::vector<std::string> names;
    // Qualifies each name with its declaring class, giving Leaf.sharedName and Middle.sharedName.
    for (const engine::MemberInfo* field : fields) names.push_back(field->DeclaringType().Name() + "." + field->Name());
    return names;
}

class ReflectionHelperTest : public ::testing::Test {
protected:
    ReflectionHelperTest() {
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(registry);
    }
    engine::Runtime runtime;
    std::shared_ptr<engine::TypeRegistry> registry = MakeFixture();
    // DeclaredOnly limits each query to one class's own fields, so the walk up the chain meets
    // each field once.
    const BindingFlags all = BindingFlags::DeclaredOnly | BindingFlags::Instance | BindingFlags::Static |
                             BindingFlags::Public | BindingFlags::NonPublic;
};

TEST_F(ReflectionHelperTest, FieldsOfTheTypeComeFirstThenEachAncestorsUpToTheStop) {
    const auto fields =
        ReflectionHelper::GetFieldInfosIncludingBaseClasses(engine::TypeOf<Leaf>(), all, &engine::TypeOf<StopBase>());
    // The stop class is exclusive: the fields of StopBase are left out. Within a class the order
    // of registration is kept.
    EXPECT_EQ(Names(fields), (std::vector<std::string>{"Leaf.leafField", "Leaf.sharedName", "Leaf.Count",
                                                       "Middle.hiddenInMiddle", "Middle.sharedName"}));
    const auto direct =
        ReflectionHelper::GetFieldInfosIncludingBaseClasses(engine::TypeOf<Middle>(), all, &engine::TypeOf<StopBase>());
    EXPECT_EQ(Names(direct), (std::vector<std::string>{"Middle.hiddenInMiddle", "Middle.sharedName"}));
    const auto toRoot = ReflectionHelper::GetFieldInfosIncludingBaseClasses(engine::TypeOf<Leaf>(), all);
    // Without a stop the walk reaches the root: three fields from Leaf, two from Middle and one
    // from StopBase.
    EXPECT_EQ(toRoot.size(), 6u);
    EXPECT_EQ(Names(toRoot).back(), "StopBase.stopField");
}

TEST_F(ReflectionHelperTest, AStopAtTheTypeItselfLeavesItsOwnFields) {
    // The starting type is read before the stop is considered, so using the same type for both
    // still gives its own three fields.
    const auto fields =
        ReflectionHelper::GetFieldInfosIncludingBaseClasses(engine::TypeOf<Leaf>(), all, &engine::TypeOf<Leaf>());
    EXPECT_EQ(Names(fields), (std::vector<std::string>{"Leaf.leafField", "Leaf.sharedName", "Leaf.Count"}));
}

TEST_F(ReflectionHelperTest, InheritedPublicFieldsAreListedOnceWithoutDeclaredOnly) {
    const BindingFlags inherited = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
    // Without DeclaredOnly the query on Leaf already returns the inherited public fields,
    // including stopField from beyond the stop. The step to Middle then adds just hiddenInMiddle,
    // since its sharedName is already listed. Count is missing because Static is not requested.
    const auto fields = ReflectionHelper::GetFieldInfosIncludingBaseClasses(engine::TypeOf<Leaf>(), inherited,
                                                                            &engine::TypeOf<StopBase>());
    EXPECT_EQ(Names(fields), (std::vector<std::string>{"Leaf.leafField", "Leaf.sharedName", "Middle.sharedName",
                                                       "StopBase.stopField", "Middle.hiddenInMiddle"}));
}

TEST_F(ReflectionHelperTest, ImmediateFieldsFollowTheFilterOrder) {
    const engine::TypeInfo& event = engine::TypeOf<Event>();
    EXPECT_EQ(Names(ReflectionHelper::GetImmediateFieldInfos(event)),
              (std::vector<std::string>{"Event.a", "Event.b", "Event.c"}));
    // The filter sets the order of the groups: both int fields come first in their registered
    // order, then the string. A type that no field has gives an empty list.
    EXPECT_EQ(Names(ReflectionHelper::GetImmediateFieldInfos(event, {typeid(int), typeid(std::string)})),
              (std::vector<std::string>{"Event.b", "Event.c", "Event.a"}));
    EXPECT_TRUE(ReflectionHelper::GetImmediateFieldInfos(event, {typeid(double)}).empty());
}

TEST_F(ReflectionHelperTest, TheComparerMatchesDeclaringTypeAndName) {
    // Two entries with the same name but different declaring types, which must not compare as
    // equal.
    const engine::MemberInfo* leafShared = engine::TypeOf<Leaf>().FindMember("sharedName");
    const engine::MemberInfo* middleShared = engine::TypeOf<Middle>().FindMember("sharedName");
    ReflectionHelper::FieldInfoComparer comparer;
    EXPECT_TRUE(comparer(leafShared, leafShared));
    EXPECT_FALSE(comparer(leafShared, middleShared));
    EXPECT_FALSE(comparer(leafShared, engine::TypeOf<Leaf>().FindMember("leafField")));
    // The comparer serves as both hash and equality, so equal fields must hash alike for the
    // repeated insert to be refused.
    std::unordered_set<const engine::MemberInfo*, ReflectionHelper::FieldInfoComparer,
                       ReflectionHelper::FieldInfoComparer>
        set;
    EXPECT_TRUE(set.insert(leafShared).second);
    EXPECT_TRUE(set.insert(middleShared).second);
    EXPECT_FALSE(set.insert(leafShared).second);
}

}  // namespace
