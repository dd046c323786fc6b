#pragma once
// The serialisable records and the map types whose names stored texts carry.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Serialization {

void RegisterSerializationTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Serialization
