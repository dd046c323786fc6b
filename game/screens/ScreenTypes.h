#pragma once
// The screen stack's and the sound's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterScreenTypes(engine::TypeRegistry& registry);
