#pragma once
// Advert adapters for tests, each in a type list of its own beside the program's framework types,
// so that the program itself keeps exactly one adapter. Deriving from the mediation adapter
// takes its place in the type scan, which keeps only types without subclasses.

#include <memory>

#include "engine/reflection/TypeRegistry.h"
#include "framework/adverts/MediationAdvertPlatform.h"

namespace testing_support {

// Shows the editor's dummy advert in place of the network's adverts.
class EditorDummyAdvertPlatform : public Vorn::Adverts::MediationAdvertPlatform {
    VORN_CLASS(EditorDummyAdvertPlatform, Vorn::Adverts::MediationAdvertPlatform)

public:
    bool RequiresDummyAdInEditor() const override { return true; }
};

// Two adapters that take the mediation one's place together.
class SecondAdvertPlatform : public Vorn::Adverts::MediationAdvertPlatform {
    VORN_CLASS(SecondAdvertPlatform, Vorn::Adverts::MediationAdvertPlatform)
};

class ThirdAdvertPlatform : public Vorn::Adverts::MediationAdvertPlatform {
    VORN_CLASS(ThirdAdvertPlatform, Vorn::Adverts::MediationAdvertPlatform)
};

// The framework's types with EditorDummyAdvertPlatform as the one adapter.
std::shared_ptr<const engine::TypeRegistry> DummyAdvertTypes();
// With two adapters (SecondAdvertPlatform and ThirdAdvertPlatform).
std::shared_ptr<const engine::TypeRegistry> TwoAdvertPlatformTypes();
// With none: the mediation adapter has a subclass, which cannot be made.
std::shared_ptr<const engine::TypeRegistry> NoAdvertPlatformTypes();

}  // namespace testing_support
