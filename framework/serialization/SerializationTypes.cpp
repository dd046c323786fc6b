#include "framework/serialization/SerializationTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflection/TypeRegistry.h"
#include "framework/serialization/OrderedMap.h"
#include "framework/serialization/SerializableDateRange.h"
#include "framework/serialization/SerializableDateTime.h"
#include "framework/serialization/SerializableTimeSpan.h"

namespace Vorn::Serialization {

namespace {

template <class K, class... Values>
void RegisterMapsFrom(engine::TypeRegistry& registry) {
    (registry.Class<OrderedMap<K, Values>>().template Of<OrderedMap, K, Values>(), ...);
}

template <class... Elements>
void RegisterLists(engine::TypeRegistry& registry) {
    (registry.Class<std::vector<Elements>>().template Of<std::vector, Elements>(), ...);
}

}  // namespace

void RegisterSerializationTypes(engine::TypeRegistry& registry) {
    registry.Class<SerializableDateTime>("Vorn.Serialization.SerializableDateTime")
        .ZeroConstructed()
        .Field("year", &SerializableDateTime::year)
        .NonPublic()
        .Serialized()
        .Field("month", &SerializableDateTime::month)
        .NonPublic()
        .Serialized()
        .Field("day", &SerializableDateTime::day)
        .NonPublic()
        .Serialized()
        .Field("hour", &SerializableDateTime::hour)
        .NonPublic()
        .Serialized()
        .Field("minute", &SerializableDateTime::minute)
        .NonPublic()
        .Serialized()
        .Field("second", &SerializableDateTime::second)
        .NonPublic()
        .Serialized();
    registry.Class<SerializableTimeSpan>("Vorn.Serialization.SerializableTimeSpan")
        .Field("days", &SerializableTimeSpan::days)
        .Field("hours", &SerializableTimeSpan::hours)
        .Field("minutes", &SerializableTimeSpan::minutes)
        .Field("seconds", &SerializableTimeSpan::seconds);
    registry.Class<SerializableDateRange>("Vorn.Serialization.SerializableDateRange")
        .ZeroConstructed()
        .Field("from", &SerializableDateRange::from)
        .NonPublic()
        .Serialized()
        .Field("to", &SerializableDateRange::to)
        .NonPublic()
        .Serialized();

    // The lists and maps that save values hold; List`1 of strings is the engine's.
    RegisterLists<bool, std::int32_t, float, double>(registry);
    registry.GenericDefinition<OrderedMap>("System.Collections.Generic.Dictionary`2")
        .InAssembly(std::string(engine::SystemAssemblyName));
    RegisterMapsFrom<std::string, bool, std::int32_t, float, double, std::string>(registry);
    RegisterMapsFrom<std::int32_t, bool, std::int32_t, float, double, std::string>(registry);
}

}  // namespace Vorn::Serialization
