#pragma once
// The cloud-save module's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

namespace Vorn::CloudSave {

void RegisterCloudSaveTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::CloudSave
