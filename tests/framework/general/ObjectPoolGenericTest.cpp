#include "framework/general/ObjectPoolGeneric.h"

#include <gtest/gtest.h>

#include "support/framework/general/PoolFixture.h"

namespace {

using testing_support::Bubble;
using FixedPool = testing_support::BubblePool<Vorn::General::ObjectPoolGeneric>;

class ObjectPoolGenericTest : public testing_support::PoolTest<FixedPool> {};

TEST_F(ObjectPoolGenericTest, GivesNothingWhenEveryCopyIsInUse) {
    FixedPool* pool = MakePool(2);
    pool->GetFirstAvailableObject();
    pool->GetFirstAvailableObject();
    EXPECT_EQ(pool->GetFirstAvailableObject(), nullptr);
    EXPECT_EQ(pool->AllPooledObjects().size(), 2u);
    EXPECT_EQ(pool->ActiveObjects().size(), 2u);
}

TEST_F(ObjectPoolGenericTest, TemplateWithoutThePooledComponentIsLoggedAndPoolsNothing) {
    FixedPool* pool = MakePool(2, "Bubble", [](FixedPool& p) { p.original = {"Empty", [](engine::GameObject&) {}}; });
    EXPECT_TRUE(pool->AllPooledObjects().empty());
    EXPECT_EQ(pool->GetFirstAvailableObject(), nullptr);
    EXPECT_EQ(
        engine::Log::CountContaining("ObjectPool 'Pool': its template 'Empty' has no pooled component on its root",
                                     engine::LogLevel::Error),
        2u);
}

}  // namespace
