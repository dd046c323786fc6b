/*
 * Builds a type registry for each advert adapter set-up, from the program's types plus one small
 * registration function. The registries sit in function-local statics, so each is built on first
 * use and shared by later calls.
 */
#include "support/framework/adverts/AdvertTestTypes.h"

#include "framework/core/ProgramTypes.h"

namespace testing_support {

namespace {

void RegisterDummy(engine::TypeRegistry& registry) {
    registry.Class<EditorDummyAdvertPlatform>("AdvertTest.EditorDummyAdvertPlatform");
}

void RegisterTwo(engine::TypeRegistry& registry) {
    registry.Class<SecondAdvertPlatform>("AdvertTest.SecondAdvertPlatform");
    registry.Class<ThirdAdvertPlatform>("AdvertTest.ThirdAdvertPlatform");
}

// Abstract() rules out the subclass itself, while its mere presence removes the mediation adapter
// from the scan, so no adapter remains.
void RegisterNone(engine::TypeRegistry& registry) {
    registry.Class<SecondAdvertPlatform>("AdvertTest.SecondAdvertPlatform").Abstract();
}

}  // namespace

std::shared_ptr<const engine::TypeRegistry> DummyAdvertTypes() {
    static const auto types = Vorn::Core::BuildProgramTypes(&RegisterDummy);
    return types;
}

std::shared_ptr<const engine::TypeRegistry> TwoAdvertPlatformTypes() {
    static const auto types = Vorn::Core::BuildProgramTypes(&RegisterTwo);
    return types;
}

std::shared_ptr<const engine::TypeRegistry> NoAdvertPlatformTypes() {
    static const auto types = Vorn::Core::BuildProgramTypes(&RegisterNone);
    return types;
}

}  // namespace testing_support
