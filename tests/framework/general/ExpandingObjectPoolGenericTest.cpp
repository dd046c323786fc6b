#include "framework/general/ExpandingObjectPoolGeneric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/WeakRef.h"
#include "support/framework/general/PoolFixture.h"

namespace {

using testing_support::Bubble;
using GrowingPool = testing_support::BubblePool<Vorn::General::ExpandingObjectPoolGeneric>;

class ExpandingObjectPoolGenericTest : public testing_support::PoolTest<GrowingPool> {
protected:
    // `count` copies in use, the pool growing as needed.
    std::vector<Bubble*> TakeAll(GrowingPool& pool, int count) {
        std::vector<Bubble*> taken;
        for (int i = 0; i < count; ++i) taken.push_back(pool.GetFirstAvailableObject());
        return taken;
    }
};

TEST_F(ExpandingObjectPoolGenericTest, MakesANewNamedCopyWhenEveryCopyIsInUse) {
    GrowingPool* pool = MakePool(2);
    std::vector<Bubble*> taken = TakeAll(*pool, 3);
    EXPECT_EQ(Names(pool->AllPooledObjects()), (std::vector<std::string>{"Bubble (0)", "Bubble (1)", "Bubble (2)"}));
    EXPECT_TRUE(taken[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->ActiveObjects(), taken);
    EXPECT_EQ(pool->TotalPooledObjects(), 2);
}

TEST_F(ExpandingObjectPoolGenericTest, ReturningAllReachesCopiesBeyondTheInitialSize) {
    GrowingPool* pool = MakePool(1);
    std::vector<Bubble*> taken = TakeAll(*pool, 3);
    pool->ReturnAllObjectsToPool();
    for (const Bubble* bubble : taken) EXPECT_EQ(bubble->returns, 1) << bubble->Name();
    EXPECT_EQ(pool->GetAvailableObjectsRemaining(), 3);
}

TEST_F(ExpandingObjectPoolGenericTest, TrimmingDestroysIdleCopiesOnlyNewestFirst) {
    GrowingPool* pool = MakePool(2);
    std::vector<Bubble*> taken = TakeAll(*pool, 5);
    engine::WeakRef<Bubble> idleMiddle = taken[1], idleLast = taken[4];
    pool->ReturnObjectToPool(taken[1]);
    pool->ReturnObjectToPool(taken[4]);

    pool->TrimPool();
    EXPECT_EQ(Names(pool->AllPooledObjects()), (std::vector<std::string>{"Bubble (0)", "Bubble (2)", "Bubble (3)"}));
    EXPECT_EQ(pool->ActiveObjects(), (std::vector<Bubble*>{taken[0], taken[2], taken[3]}));
    Step();
    EXPECT_FALSE(idleMiddle);
    EXPECT_FALSE(idleLast);
    for (Bubble* bubble : pool->AllPooledObjects()) EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());

    pool->ReturnAllObjectsToPool();
    pool->TrimPool();
    EXPECT_EQ(Names(pool->AllPooledObjects()), (std::vector<std::string>{"Bubble (0)", "Bubble (2)"}));
}

TEST_F(ExpandingObjectPoolGenericTest, CreateNewObjectAddsAnIdleCopyNamedOnlyWhenAsked) {
    GrowingPool* pool = MakePool(1);
    Bubble* named = pool->CreateNewObject(true);
    Bubble* unnamed = pool->CreateNewObject(false);
    EXPECT_EQ(named->Name(), "Bubble (1)");
    EXPECT_EQ(unnamed->Name(), "Bubble");
    EXPECT_FALSE(unnamed->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->GetAvailableObjectsRemaining(), 3);
}

}  // namespace
