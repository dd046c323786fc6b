/*
 * Shows that a runtime keeps one state per type, made on first use by State() and merely looked up
 * by FindState(), and that its states end with it. A newer runtime is the current one until it
 * goes, and then the earlier one is current again. For the teardown test, destructors write lines
 * through Note() into a vector owned by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

using engine::Runtime;

struct Counter {
    int value = 0;
};

struct FirstUsedLate {
    std::string text = "fresh";
};

// Has to point at a live vector whenever a state that calls Note() ends, since the pointer is used
// unchecked.
std::vector<std::string>* teardown = nullptr;

void Note(const std::string& line) { teardown->push_back(line); }

struct Remade {
    ~Remade() { Note("Remade"); }
};
struct Late;
// Made first, so it ends last: the later state is gone by then. What it makes meanwhile still
// ends with the runtime.
struct Early {
    ~Early();
};
struct Late {
    ~Late() { Note(Runtime::Current().FindState<Early>() ? "Late saw Early" : "Late found no Early"); }
};
Early::~Early() {
    Note(Runtime::Current().FindState<Late>() ? "Early saw Late" : "Early found no Late");
    Runtime::Current().State<Remade>();
}

TEST(RuntimeTest, EachRuntimeHoldsItsOwnStates) {
    Runtime outer;
    Runtime::Current().State<Counter>().value = 3;
    Counter* outerCounter = &outer.State<Counter>();
    {
        Runtime inner;
        EXPECT_EQ(&Runtime::Current(), &inner);
        // The outer runtime's Counter does not show through, and looking it up here creates
        // nothing.
        EXPECT_EQ(inner.FindState<Counter>(), nullptr);
        EXPECT_EQ(inner.FindState<FirstUsedLate>(), nullptr);
        inner.State<Counter>().value = 5;
        EXPECT_EQ(inner.State<FirstUsedLate>().text, "fresh");
        inner.State<FirstUsedLate>().text = "inner";
        EXPECT_NE(&inner.State<Counter>(), outerCounter);
    }
    EXPECT_EQ(&Runtime::Current(), &outer);
    EXPECT_EQ(&outer.State<Counter>(), outerCounter);
    EXPECT_EQ(outer.State<Counter>().value, 3);
    EXPECT_EQ(outer.FindState<FirstUsedLate>(), nullptr);
    EXPECT_EQ(outer.State<FirstUsedLate>().text, "fresh");
}

TEST(RuntimeTest, StatesEndInReverseOrderAndFindNoneAlreadyGone) {
    std::vector<std::string> ended;
    teardown = &ended;
    {
        Runtime runtime;
        // Late is made second, so it ends first and still finds Early.
        runtime.State<Early>();
        runtime.State<Late>();
    }
    teardown = nullptr;
    EXPECT_EQ(ended, (std::vector<std::string>{"Late saw Early", "Early found no Late", "Remade"}));
}

}  // namespace
