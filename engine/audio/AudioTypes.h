#pragma once
// The audio module's classes in the program's type list.

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
