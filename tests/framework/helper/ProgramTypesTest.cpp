/*
 * Checks that the program's type registry is assembled in the right order and passes its
 * self-check without logging, with and without a list of game types.
 */
#include "framework/core/ProgramTypes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

class GameThing : public engine::Reflected {
    VORN_CLASS(GameThing, engine::Reflected)
};

// Written by the registration callback and read by the test after the build.
bool engineTypesCameFirst = false;

void RegisterFixtureGameTypes(engine::TypeRegistry& registry) {
    // Looks for a basic engine type at the moment the callback runs, which shows whether the
    // engine's list is already in.
    engineTypesCameFirst = registry.Find<std::int32_t>() != nullptr;
    registry.Class<GameThing>("GameThing");
}

TEST(ProgramTypesTest, GameListComesAfterEngineAndFrameworkAndPassesTheSelfCheck) {
    engine::Runtime runtime;
    engine::Log::SetCapture(true);
    auto types = Vorn::Core::BuildProgramTypes(&RegisterFixtureGameTypes);
    EXPECT_TRUE(engineTypesCameFirst);
    EXPECT_TRUE(types->IsFinished());
    // The game type is the last entry, so nothing is registered after the game's list.
    EXPECT_EQ(types->Types().back(), types->Find<GameThing>());
    EXPECT_TRUE(types->CheckClassMacros().empty());
    EXPECT_TRUE(engine::Log::Captured().empty());

    // The registry has to be in use before an object is asked for its type.
    engine::UseTypeRegistry(types);
    EXPECT_EQ(GameThing().GetType().FullName(), "GameThing");
}

TEST(ProgramTypesTest, ProgramWithoutGameListBuildsCleanly) {
    engine::Runtime runtime;
    engine::Log::SetCapture(true);
    auto types = Vorn::Core::BuildProgramTypes(nullptr);
    EXPECT_TRUE(types->CheckClassMacros().empty());
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
