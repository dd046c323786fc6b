#pragma once
// The localisation's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterLocalisationTypes(engine::TypeRegistry& registry);
