#pragma once
// Registration of the analytics module's classes, in a fixed order.

#include "engine/reflection/TypeRegistry.h"

namespace Vorn::Analytics {

void RegisterAnalyticsTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Analytics
