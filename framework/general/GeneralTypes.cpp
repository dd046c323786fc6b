#include "framework/general/GeneralTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/general/DateRange.h"

namespace Vorn::General {

void RegisterGeneralTypes(engine::TypeRegistry& registry) {
    registry.Class<DateRange>("Vorn.General.DateRange");
}

}  // namespace Vorn::General
