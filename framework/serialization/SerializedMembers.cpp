#include "framework/serialization/SerializedMembers.h"

#include <unordered_map>

#include "engine/core/Runtime.h"

namespace Vorn::Serialization {

namespace {

using MemberList = std::vector<const engine::MemberInfo*>;

struct SerializedMembersState {
    std::unordered_map<const engine::TypeInfo*, MemberList> byType;
};

bool IsStoredProperty(const engine::MemberInfo& member) {
    return member.IsProperty() && !member.IsStatic() && member.IsPublic() && member.HasSetter();
}

bool IsStoredField(const engine::MemberInfo& member) {
    return member.IsField() && !member.IsStatic() && !member.IsObjectReference() &&
           (member.IsPublic() || member.IsSerialized());
}

MemberList Collect(const engine::TypeInfo& type) {
    MemberList members;
    for (const engine::TypeInfo* t = &type; t; t = t->Base()) {
        for (const engine::MemberInfo& member : t->Members())
            if (IsStoredProperty(member)) members.push_back(&member);
        for (const engine::MemberInfo& member : t->Members())
            if (IsStoredField(member)) members.push_back(&member);
    }
    return members;
}

}  // namespace

const MemberList& SerializedMembers::Of(const engine::TypeInfo& type) {
    auto& byType = engine::Runtime::Current().State<SerializedMembersState>().byType;
    auto found = byType.find(&type);
    if (found == byType.end()) found = byType.emplace(&type, Collect(type)).first;
    return found->second;
}

const engine::MemberInfo* SerializedMembers::Find(const engine::TypeInfo& type, std::string_view name) {
    for (const engine::MemberInfo* member : Of(type))
        if (member->Name() == name) return member;
    return nullptr;
}

}  // namespace Vorn::Serialization
