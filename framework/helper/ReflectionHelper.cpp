/*
 * Lists the fields of registered types, filtered by binding flags. One basic listing serves the
 * others: the ancestor walk calls it for each level and drops repeats, and the immediate listing
 * calls it with fixed flags and then filters by value type. The results are pointers to the
 * registry's member records, not copies, so they are usable only as long as those records exist.
 */
#include "framework/helper/ReflectionHelper.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace Vorn::Helper {

namespace {

// A field must fit one flag of each pair, scope and access. Public alone therefore matches
// nothing, as neither Instance nor Static is set; Instance with Public matches the public instance
// fields.
bool Matches(const engine::MemberInfo& member, BindingFlags flags) {
    if (!member.IsField()) return false;
    const bool scopeFits =
        member.IsStatic() ? HasFlag(flags, BindingFlags::Static) : HasFlag(flags, BindingFlags::Instance);
    const bool accessFits =
        member.IsPublic() ? HasFlag(flags, BindingFlags::Public) : HasFlag(flags, BindingFlags::NonPublic);
    return scopeFits && accessFits;
}

void AddDeclared(const engine::TypeInfo& type, BindingFlags flags, ReflectionHelper::FieldList& fields) {
    for (const engine::MemberInfo& member : type.Members())
        if (Matches(member, flags)) fields.push_back(&member);
}

}  // namespace

// Compares by declaring type and name, not by record address. A field that hides an ancestor's
// field of the same name has another declaring type, so both are kept.
bool ReflectionHelper::FieldInfoComparer::operator()(const engine::MemberInfo* a, const engine::MemberInfo* b) const {
    return &a->DeclaringType() == &b->DeclaringType() && a->Name() == b->Name();
}

// Built from the same two values as the equality, so equal fields hash alike, which a hashed set
// requires. Change the two together.
std::size_t ReflectionHelper::FieldInfoComparer::operator()(const engine::MemberInfo* field) const {
    return std::hash<std::string>{}(field->Name()) ^ std::hash<const engine::TypeInfo*>{}(&field->DeclaringType());
}

ReflectionHelper::FieldList ReflectionHelper::GetFields(const engine::TypeInfo& type, BindingFlags flags) {
    FieldList fields;
    AddDeclared(type, flags, fields);
    // Ancestors add only public instance fields, so flags without either of those have nothing to
    // gain from the walk.
    if (HasFlag(flags, BindingFlags::DeclaredOnly) || !HasFlag(flags, BindingFlags::Instance) ||
        !HasFlag(flags, BindingFlags::Public)) {
        return fields;
    }
    // Fixed flags, not the caller's: an ancestor's static and non-public fields stay out even when
    // the caller asked for such fields of the type itself.
    for (const engine::TypeInfo* base = type.Base(); base; base = base->Base())
        AddDeclared(*base, BindingFlags::Instance | BindingFlags::Public, fields);
    return fields;
}

ReflectionHelper::FieldList ReflectionHelper::GetFieldInfosIncludingBaseClasses(
    const engine::TypeInfo& type, BindingFlags flags, const engine::TypeInfo* stopSearchingAtParentType) {
    FieldList own = GetFields(type, flags);
    // Also taken by a root type with a null stop, where both sides are null. One listing cannot
    // repeat a field, so no set is needed.
    if (type.Base() == stopSearchingAtParentType) return own;
    std::unordered_set<const engine::MemberInfo*, FieldInfoComparer, FieldInfoComparer> seen;
    FieldList fields;
    auto addUnseen = [&](const FieldList& more) {
        for (const engine::MemberInfo* field : more)
            if (seen.insert(field).second) fields.push_back(field);
    };
    addUnseen(own);
    // A stop type that is the type itself still leaves the type's own fields.
    if (&type == stopSearchingAtParentType) return fields;
    // Asking each ancestor with the caller's flags brings in its non-public fields, which the
    // first listing leaves out. Its public ones come up again at this point, and the set drops
    // them.
    for (const engine::TypeInfo* t = type.Base(); t && t != stopSearchingAtParentType; t = t->Base())
        addUnseen(GetFields(*t, flags));
    return fields;
}

ReflectionHelper::FieldList ReflectionHelper::GetImmediateFieldInfos(const engine::TypeInfo& containingType,
                                                                     const std::vector<std::type_index>& filterTypes) {
    const BindingFlags declared =
        BindingFlags::DeclaredOnly | BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
    FieldList fields = GetFields(containingType, declared);
    if (filterTypes.empty()) return fields;
    FieldList filtered;
    // The order of the filters wins over declaration order: fields a (float), b (int), c (float)
    // with filters int, float give b, a, c. A filter given twice lists its fields twice.
    for (std::type_index filter : filterTypes) {
        for (const engine::MemberInfo* field : fields)
            if (field->ValueType() == filter) filtered.push_back(field);
    }
    return filtered;
}

}  // namespace Vorn::Helper
