/*
 * Pins down what an event does when its handlers come and go while it is being raised, and when a
 * handle outlives it. Subscribe() gives a handle, Reset() on it removes the handler, and Invoke()
 * runs those left in the order they subscribed.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EventTest, HandlerThatUnsubscribesItselfWhileRaisedRunsOnce) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::EventHandle self;
    self = event.Subscribe([&](int v) {
        calls.push_back("self" + std::to_string(v));
        self.Reset();
    });
    auto other = event.Subscribe([&](int v) { calls.push_back("other" + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "other1", "other2"}));
}

TEST(EventTest, HandlerRemovedByAnEarlierOneIsSkippedInTheSameRaise) {
    engine::Event<> event;
    int secondCalls = 0;
    engine::EventHandle second;
    auto first = event.Subscribe([&] { second.Reset(); });
    // The first handler captured second by reference, so during the raise it sees the handle
    // assigned here.
    second = event.Subscribe([&] { ++secondCalls; });
    event.Invoke();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, HandleOutlivingItsEventIsHarmless) {
    engine::EventHandle handle;
    {
        engine::Event<> event;
        handle = event.Subscribe([] {});
    }
    handle.Reset();
    SUCCEED();
}

TEST(EventTest, HandlerAddedWhileRaisedWaitsForTheNextRaise) {
    engine::Event<> event;
    int late = 0;
    std::vector<engine::EventHandle> handles;
    handles.push_back(event.Subscribe([&] { handles.push_back(event.Subscribe([&] { ++late; })); }));
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    // The handler added in the first raise runs in the second. That raise adds another, which has
    // to wait, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

}  // namespace
