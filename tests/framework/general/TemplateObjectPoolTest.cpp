/*
 * Runs the same tests against two kinds of object pool, which must agree on filling, handing out
 * and taking back copies. Making a pool fills it with inactive copies under the pool parent;
 * taking one activates and reports it, and returning it deactivates it and puts it back under that
 * parent. The bubbles count their returns, so the tests can tell a real return from the initial
 * filling. No test takes more copies than the pool was made with.
 */
#include "framework/general/TemplateObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/general/ExpandingObjectPoolGeneric.h"
#include "framework/general/ObjectPoolGeneric.h"
#include "support/framework/general/PoolFixture.h"

namespace {

using testing_support::Bubble;
using testing_support::BubblePool;
using Vorn::General::ExpandingObjectPoolGeneric;
using Vorn::General::ObjectPoolGeneric;

// The fixture depends on the pool type, so the tests reach its inherited helpers through "this->";
// unqualified names would not be looked up in a dependent base.
template <class PoolType>
class TemplateObjectPoolTest : public testing_support::PoolTest<PoolType> {};

using PoolKinds = ::testing::Types<BubblePool<ObjectPoolGeneric>, BubblePool<ExpandingObjectPoolGeneric>>;
// Instantiates every typed test below once per pool kind, with the pool class as TypeParam.
TYPED_TEST_SUITE(TemplateObjectPoolTest, PoolKinds);

TYPED_TEST(TemplateObjectPoolTest, WakingMakesIdleNamedCopiesUnderThePoolParent) {
    std::vector<std::string> story;
    // The callback receives the pool before it is initialised; a handler added after this call
    // would miss the event.
    TypeParam* pool = this->MakePool(
        3, "Bubble", [&](TypeParam& p) { p.PoolInitialisedAction.Add([&] { story.push_back("initialised"); }); });
    EXPECT_EQ(story, (std::vector<std::string>{"initialised"}));
    EXPECT_EQ(this->Names(pool->AllPooledObjects()),
              (std::vector<std::string>{"Bubble (0)", "Bubble (1)", "Bubble (2)"}));
    for (const Bubble* bubble : pool->AllPooledObjects()) {
        EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
        EXPECT_EQ(bubble->GetTransform()->GetParent(), pool->poolParent.Get());
        // Filling the pool leaves the copies idle without counting as a return.
        EXPECT_EQ(bubble->returns, 0);
    }
    EXPECT_EQ(pool->GetAvailableObjectsRemaining(), 3);
    EXPECT_EQ(pool->TotalPooledObjects(), 3);
    EXPECT_TRUE(pool->ActiveObjects().empty());

    // A second initialisation must neither add copies nor raise the event again.
    pool->InitializePool();
    EXPECT_EQ(pool->AllPooledObjects().size(), 3u);
    EXPECT_EQ(story.size(), 1u);
}

TYPED_TEST(TemplateObjectPoolTest, CopiesWithoutAnInstanceNameKeepTheirOwnNameAndIndex) {
    TypeParam* pool = this->MakePool(2, "");
    // With an empty name the index follows the template's own name directly, as in "Bubble0",
    // without the space and brackets of the named form.
    EXPECT_EQ(this->Names(pool->AllPooledObjects()), (std::vector<std::string>{"Bubble0", "Bubble1"}));
}

TYPED_TEST(TemplateObjectPoolTest, HandsOutIdleCopiesAndReportsEachOne) {
    TypeParam* pool = this->MakePool(3);
    std::vector<Bubble*> reported;
    pool->objectActivatedAction.Add([&](Bubble* bubble) { reported.push_back(bubble); });
    Bubble* first = pool->GetFirstAvailableObject();
    Bubble* second = pool->GetFirstAvailableObject();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(reported, (std::vector<Bubble*>{first, second}));
    // Copies in use are listed in the order they were handed out, the same order as the reports.
    EXPECT_EQ(pool->ActiveObjects(), reported);
    EXPECT_EQ(pool->GetAvailableObjectsRemaining(), 1);
}

TYPED_TEST(TemplateObjectPoolTest, ReturnedCopyIsBackUnderThePoolParentAndIdle) {
    TypeParam* pool = this->MakePool(2);
    std::vector<Bubble*> returned;
    pool->ObjectReturnedToPoolAction.Add([&](Bubble* bubble) { returned.push_back(bubble); });
    Bubble* bubble = pool->GetFirstAvailableObject();
    // Moved out of the pool parent on purpose, so that the check below shows the return putting it
    // back.
    bubble->GetGameObject()->SetParent(nullptr);
    pool->ReturnObjectToPool(bubble);
    EXPECT_EQ(bubble->returns, 1);
    EXPECT_EQ(returned, (std::vector<Bubble*>{bubble}));
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bubble->GetTransform()->GetParent(), pool->poolParent.Get());
    EXPECT_TRUE(pool->ActiveObjects().empty());
    // The returned copy is handed out again ahead of the second one, which has not been used yet.
    EXPECT_EQ(pool->GetFirstAvailableObject(), bubble);
}

TYPED_TEST(TemplateObjectPoolTest, ReturningAllCallsOnReturnToPoolOncePerCopyInUse) {
    TypeParam* pool = this->MakePool(3);
    int returnedEvents = 0;
    pool->ObjectReturnedToPoolAction.Add([&](Bubble*) { ++returnedEvents; });
    Bubble* first = pool->GetFirstAvailableObject();
    Bubble* second = pool->GetFirstAvailableObject();
    pool->ReturnAllObjectsToPool();
    EXPECT_EQ(first->returns, 1);
    EXPECT_EQ(second->returns, 1);
    // The third copy was never handed out, so returning everything must pass over it; the event
    // likewise fires twice, not three times.
    EXPECT_EQ(pool->AllPooledObjects()[2]->returns, 0);
    EXPECT_EQ(returnedEvents, 2);
    EXPECT_EQ(pool->GetAvailableObjectsRemaining(), 3);
    EXPECT_TRUE(pool->ActiveObjects().empty());
}

TYPED_TEST(TemplateObjectPoolTest, EndOfLifespanIsReportedThenTheCopyReturns) {
    std::vector<std::string> story;
    TypeParam* pool = this->MakePool(2, "Bubble", [&](TypeParam& p) {
        p.objectEndLifespanEvent.Add([&](Bubble* bubble) { story.push_back("ended " + bubble->Name()); });
    });
    Bubble* bubble = pool->GetFirstAvailableObject();
    // The bubble writes into the same list as the event handler, so one comparison shows that the
    // end is reported before the return.
    bubble->story = &story;
    bubble->EndLifespan();
    EXPECT_EQ(story, (std::vector<std::string>{"ended Bubble (0)", "returned Bubble (0)"}));
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
}

TYPED_TEST(TemplateObjectPoolTest, ObjectOfAnotherPoolIsLoggedAndLeftAlone) {
    TypeParam* pool = this->MakePool(1);
    Bubble* stranger = engine::GameObject::Create("Stranger")->AddComponent<Bubble>();
    pool->ReturnObjectToPool(stranger);
    // Null is refused in the same way as a foreign object, which brings the count of logged errors
    // to two.
    pool->ReturnObjectToPool(nullptr);
    EXPECT_EQ(
        engine::Log::CountContaining("ObjectPool 'Pool': cannot take back an object that is not one of its copies",
                                     engine::LogLevel::Error),
        2u);
    EXPECT_EQ(stranger->returns, 0);
    // Refusing the object must not deactivate it, as a real return would.
    EXPECT_TRUE(stranger->GetGameObject()->ActiveSelf());
}

}  // namespace
