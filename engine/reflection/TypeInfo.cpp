/*
 * Answers questions about one type from the links and callbacks that registration stored in it,
 * following raw pointers to other descriptions that it does not own.
 */
#include "engine/reflection/TypeInfo.h"

namespace engine {

TypeInfo::TypeInfo(std::type_index cppType) : cppType(cppType), fullName(cppType.name()), name(cppType.name()) {}

std::string TypeInfo::Namespace() const {
    // Generic arguments hold dots of their own, so the name is cut at the first bracket:
    // "A.List`1[[B.C, D]]" gives "A".
    std::string_view plain = std::string_view(fullName).substr(0, fullName.find('['));
    std::size_t dot = plain.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(plain.substr(0, dot));
}

std::string TypeInfo::AssemblyQualifiedName() const {
    return assemblyName.empty() ? fullName : fullName + ", " + assemblyName;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    // Climbs the base chain of `other` and recurses into the interfaces of each step, so those
    // reached through a base or another interface count too.
    for (const TypeInfo* t = &other; t; t = t->base) {
        if (t == this) return true;
        for (const TypeInfo* implemented : t->interfaces)
            if (IsAssignableFrom(*implemented)) return true;
    }
    return false;
}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const {
    for (const MemberInfo& member : members)
        if (member.Name() == memberName) return &member;
    return nullptr;
}

std::unique_ptr<Reflected> TypeInfo::Create() const { return factory ? factory() : nullptr; }

void* TypeInfo::Cast(Reflected& object) const { return cast ? cast(object) : nullptr; }

}  // namespace engine
