/*
 * Checks type lookup and instance creation over a small registry built for the purpose. The
 * fixture classes cover the shapes that matter: a concrete chain, an abstract base, an interface,
 * components and a generic with closed forms. Each test installs that registry before it queries,
 * since the helper answers from the registry in use and caches its answers under it. Expected
 * names are compared as ordered lists, so a change in result order fails as well as a change in
 * content.
 */
#include "framework/helper/AssemblyHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reflection/EngineTypes.h"

namespace {

using engine::Reflected;
using engine::TypeInfo;
using Options = Vorn::Helper::AssemblyHelper::RetrievalOptions;
using Vorn::Helper::AssemblyHelper;

// A plain interface outside the Reflected hierarchy, so its implementers are known through the
// Implements calls at registration and not through their base chain.
class IPlugin {
public:
    virtual ~IPlugin() = default;
};

class Concrete : public Reflected {
    VORN_CLASS(Concrete, Reflected)
};
class ConcreteChild : public Concrete {
    VORN_CLASS(ConcreteChild, Concrete)
};

// The pure virtual Run keeps this class out of its own result list, which leaves Implementation as
// the single match.
class AbstractBase : public Reflected {
    VORN_CLASS(AbstractBase, Reflected)
public:
    virtual void Run() = 0;
};
class Implementation : public AbstractBase, public IPlugin {
    VORN_CLASS(Implementation, AbstractBase)
public:
    void Run() override {}
};

// Stands in for the engine's component base: ComponentRoot marks it at registration, and classes
// derived from it then count as components.
class FakeComponent : public Reflected {
    VORN_CLASS(FakeComponent, Reflected)
};
class PluginComponent : public FakeComponent, public IPlugin {
    VORN_CLASS(PluginComponent, FakeComponent)
};

// Each closed form is still abstract because Read is pure, so a query on the open generic yields
// IntValue and StringValue but neither Value<int> nor Value<std::string>.
template <class T>
class Value : public Reflected {
    VORN_CLASS(Value, Reflected)
public:
    virtual T Read() const = 0;
};
class IntValue : public Value<int> {
    VORN_CLASS(IntValue, Value<int>)
public:
    int Read() const override { return 1; }
};
class StringValue : public Value<std::string> {
    VORN_CLASS(StringValue, Value<std::string>)
public:
    std::string Read() const override { return "1"; }
};

// Builds the registry in dependency order: engine types, then each base or interface ahead of the
// classes that use it, then Finish before the registry is handed out.
std::shared_ptr<engine::TypeRegistry> MakeFixture() {
    auto registry = std::make_shared<engine::TypeRegistry>("Fixture");
    engine::RegisterEngineTypes(*registry);
    registry->Interface<IPlugin>("Vorn.Test.IPlugin");
    registry->Class<Concrete>("Vorn.Test.Concrete");
    registry->Class<ConcreteChild>("Vorn.Test.ConcreteChild");
    registry->Class<AbstractBase>("Vorn.Test.AbstractBase");
    registry->Class<Implementation>("Vorn.Test.Implementation").Implements<IPlugin>();
    registry->Class<FakeComponent>("Vorn.Test.FakeComponent").ComponentRoot();
    registry->Class<PluginComponent>("Vorn.Test.PluginComponent").Implements<IPlugin>();
    registry->GenericDefinition<Value>("Vorn.Test.Value`1").Base<Reflected>();
    // Of ties a closed form to its open definition. That link lets a search for Value`1 recognise
    // IntValue through its base Value<int>.
    registry->Class<Value<int>>().Of<Value, int>();
    registry->Class<Value<std::string>>().Of<Value, std::string>();
    registry->Class<IntValue>("Vorn.Test.IntValue");
    registry->Class<StringValue>("Vorn.Test.StringValue");
    registry->Finish();
    return registry;
}

class AssemblyHelperTest : public ::testing::Test {
protected:
    // Installs the fixture's registry for the runtime, so TypeOf and the helper work on these
    // types.
    void SetUp() override { engine::UseTypeRegistry(registry); }

    std::vector<std::string> Names(const AssemblyHelper::TypeList& types) {
        std::vector<std::string> names;
        for (const TypeInfo* type : types) names.push_back(type->Name());
        return names;
    }

    // Declared ahead of the registry, so the runtime exists while MakeFixture runs and is
    // destroyed after the fixture's own reference is released.
    engine::Runtime runtime;
    std::shared_ptr<engine::TypeRegistry> registry = MakeFixture();
};

TEST_F(AssemblyHelperTest, ConcreteDerivedTypesPerBaseAndOption) {
    struct Case {
        const TypeInfo* base;
        Options option;
        std::vector<std::string> expected;
    };
    // NonBehaviour drops PluginComponent because it descends from the component root, while
    // Implementation stays. TypesWithNoSubClasses drops Concrete because ConcreteChild derives
    // from it.
    const Case cases[] = {
        // A concrete base is in its own list; an abstract base or an interface is not.
        {&engine::TypeOf<Concrete>(), Options::None, {"Concrete", "ConcreteChild"}},
        {&engine::TypeOf<AbstractBase>(), Options::None, {"Implementation"}},
        {&engine::TypeOf<IPlugin>(), Options::None, {"Implementation", "PluginComponent"}},
        // Of a chain of concrete classes only the most derived is kept.
        {&engine::TypeOf<Concrete>(), Options::TypesWithNoSubClasses, {"ConcreteChild"}},
        {&engine::TypeOf<IPlugin>(), Options::NonBehaviour, {"Implementation"}},
        // An open generic base matches any of its closed forms in the base chain.
        {registry->FindGenericDefinition<Value>(), Options::None, {"IntValue", "StringValue"}},
        {&engine::TypeOf<Value<int>>(), Options::None, {"IntValue"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(AssemblyHelper::GetConcreteDerivedTypes(*c.base, c.option)), c.expected)
            << c.base->FullName() << " option " << static_cast<int>(c.option);
}

TEST_F(AssemblyHelperTest, TwoOptionsGiveIndependentCachedAnswers) {
    const TypeInfo& base = engine::TypeOf<Concrete>();
    // Held as references so that the later address comparison can tell a cached list from an equal
    // copy.
    const auto& all = AssemblyHelper::GetConcreteDerivedTypes(base, Options::None);
    const auto& leaves = AssemblyHelper::GetConcreteDerivedTypes(base, Options::TypesWithNoSubClasses);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(leaves.size(), 1u);
    // Leaving out the option means None, and the repeated query returns the very same list object.
    EXPECT_EQ(&AssemblyHelper::GetConcreteDerivedTypes(base), &all);
    const auto& cache = AssemblyHelper::CachedAssemblyTypeLookups();
    // One entry per registry, and inside it one list per pair of base and option: the two options
    // used here make two lists.
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.begin()->first, registry.get());
    EXPECT_EQ(cache.begin()->second.typesByBaseAndOption.size(), 2u);

    // The cache belongs to the current runtime, so starting another one presents an empty cache
    // although the fixture's runtime still exists.
    engine::Runtime restarted;
    EXPECT_TRUE(AssemblyHelper::CachedAssemblyTypeLookups().empty());
}

TEST_F(AssemblyHelperTest, CreateInstancesOfNeverReturnsComponents) {
    // PluginComponent also implements IPlugin, yet just Implementation is created, with no option
    // needed to exclude the component.
    std::vector<std::unique_ptr<IPlugin>> plugins = AssemblyHelper::CreateInstancesOf<IPlugin>();
    ASSERT_EQ(plugins.size(), 1u);
    EXPECT_NE(dynamic_cast<Implementation*>(plugins[0].get()), nullptr);

    auto roots = AssemblyHelper::CreateInstancesOf<Reflected>();
    for (const auto& object : roots) EXPECT_FALSE(object->GetType().IsComponent()) << object->GetType().FullName();
    // Concrete has a subclass and is filtered out, so the one instance is a ConcreteChild.
    EXPECT_EQ(AssemblyHelper::CreateInstancesOf<Concrete>(Options::TypesWithNoSubClasses).size(), 1u);
}

TEST_F(AssemblyHelperTest, SubclassAndExistenceQueries) {
    // The base is the first argument and the candidate the second. A type counts as a subclass of
    // itself, and an implemented interface counts as a base.
    EXPECT_TRUE(AssemblyHelper::IsSubclass(engine::TypeOf<Concrete>(), engine::TypeOf<Concrete>()));
    EXPECT_TRUE(AssemblyHelper::IsSubclass(engine::TypeOf<IPlugin>(), engine::TypeOf<PluginComponent>()));
    EXPECT_FALSE(AssemblyHelper::IsSubclass(engine::TypeOf<ConcreteChild>(), engine::TypeOf<Concrete>()));
    EXPECT_TRUE(AssemblyHelper::IsSubclassOfRawGeneric(*registry->FindGenericDefinition<Value>(),
                                                       engine::TypeOf<StringValue>()));
    EXPECT_FALSE(
        AssemblyHelper::IsSubclassOfRawGeneric(*registry->FindGenericDefinition<Value>(), engine::TypeOf<Concrete>()));
    EXPECT_TRUE(AssemblyHelper::TypeHasSubClass(engine::TypeOf<Concrete>()));
    EXPECT_FALSE(AssemblyHelper::TypeHasSubClass(engine::TypeOf<ConcreteChild>()));
    // The lookup goes by the short class name; the full name with its namespace finds nothing.
    EXPECT_TRUE(AssemblyHelper::DoesClassExist("ConcreteChild"));
    EXPECT_FALSE(AssemblyHelper::DoesClassExist("Vorn.Test.ConcreteChild"));
}

TEST_F(AssemblyHelperTest, UnregisteredBaseGivesAnEmptyListWithALogLine) {
    engine::Log::SetCapture(true);
    // No fixture registers double*, so the query has a type to ask about but no entry to match it
    // with.
    EXPECT_TRUE(AssemblyHelper::GetConcreteDerivedTypes(engine::TypeOf<double*>()).empty());
    EXPECT_TRUE(engine::Log::AnyContaining("is not a registered type"));
}

}  // namespace
