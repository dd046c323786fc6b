#pragma once
// The members a record is stored with, in stored order: the class's own members first, then
// each base's, nearest first; within one class the properties (public, with a setter) before
// the fields (public, or non-public and marked serialised), each in registration order.
// Statics and references to scene objects are never stored.

#include <vector>

#include "engine/reflection/MemberInfo.h"
#include "engine/reflection/TypeInfo.h"

namespace Vorn::Serialization {

class SerializedMembers {
public:
    // Worked out once per type and kept in the current Runtime.
    static const std::vector<const engine::MemberInfo*>& Of(const engine::TypeInfo& type);
    static const engine::MemberInfo* Find(const engine::TypeInfo& type, std::string_view name);
};

}  // namespace Vorn::Serialization
