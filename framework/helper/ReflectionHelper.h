#pragma once
// Field listings over the type registry: the fields of a class and of its ancestors (the save
// registry looks for save-value fields with it), and the fields a class itself declares
// (compared field by field by the analytics batching).

#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <vector>

#include "engine/reflection/MemberInfo.h"
#include "engine/reflection/TypeInfo.h"

namespace Vorn::Helper {

enum class BindingFlags : std::uint8_t {
    None = 0,
    DeclaredOnly = 1,
    Instance = 2,
    Static = 4,
    Public = 8,
    NonPublic = 16,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(BindingFlags set, BindingFlags flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

class ReflectionHelper {
public:
    using FieldList = std::vector<const engine::MemberInfo*>;

    // Equal when declaring type and name agree; usable as hash and equality of a hashed set.
    struct FieldInfoComparer {
        bool operator()(const engine::MemberInfo* a, const engine::MemberInfo* b) const;
        std::size_t operator()(const engine::MemberInfo* field) const;
    };

    // The fields of a type with the flags: instance and/or static, public and/or non-public.
    // Without DeclaredOnly the public instance fields of the ancestors are included too.
    static FieldList GetFields(const engine::TypeInfo& type, BindingFlags flags);

    // The type's fields, then each ancestor's, nearest first, each field once, stopping before
    // stopSearchingAtParentType (null: the root). The stop type must be the type itself or one
    // of its ancestors.
    static FieldList GetFieldInfosIncludingBaseClasses(const engine::TypeInfo& type, BindingFlags flags,
                                                       const engine::TypeInfo* stopSearchingAtParentType = nullptr);

    // The instance fields the type declares, in declaration order; with filters, those whose
    // value type is exactly each filter type, one filter after the other.
    static FieldList GetImmediateFieldInfos(const engine::TypeInfo& containingType,
                                            const std::vector<std::type_index>& filterTypes = {});
};

}  // namespace Vorn::Helper
