#pragma once
// The statistics tracker in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterStatTrackerTypes(engine::TypeRegistry& registry);
