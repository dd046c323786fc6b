#pragma once
// An owner's stored keys, one row each: the member that holds the save value (its type is the
// kind), the registry's save key, and the key the owner's bridge calls use (for a per-shop
// dictionary the suffix after the shop id; none when the owner names the entries itself). The
// class's marked fields and its lookup from a bridge key to a save value both come from the rows.
//
//   constexpr StoredKey<Vault> VaultKeys[] = {
//       {"saveGemsInVault", &Vault::saveGemsInVault, "VaultGemsInVault", "gemsInVault"},
//   };
//   RegisterStoredKeys(registry.Class<Vault>("Vault"), VaultKeys);
//   Vorn::Save::SaveValueInt* value = StoredValue<Vorn::Save::SaveValueInt>(vault, VaultKeys, "gemsInVault");

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "framework/save/ManagedSaveValueAttribute.h"

namespace Vorn::Save {
class SaveValueBool;
class SaveValueDouble;
class SaveValueInt;
class SaveValueString;
}  // namespace Vorn::Save
class SaveValueDoubleDictionary;
class SaveValueIntDictionary;
class SaveValueStringDictionary;

// The save value classes a stored key's member may point to, in the order of its alternatives.
template <class... Kinds>
struct StoredKindList {
    template <class Owner>
    using Member = std::variant<Kinds * Owner::*...>;
};
using StoredKinds = StoredKindList<Vorn::Save::SaveValueInt, Vorn::Save::SaveValueDouble, Vorn::Save::SaveValueString,
                                   Vorn::Save::SaveValueBool, SaveValueIntDictionary, SaveValueDoubleDictionary,
                                   SaveValueStringDictionary>;

// The field description of the kind at that place of StoredKinds (game/save/StoredKeys.cpp).
const engine::ObjectFieldKind& StoredFieldKind(std::size_t kindIndex);

template <class Owner>
struct StoredKey {
    using Member = StoredKinds::Member<Owner>;

    std::string_view field;
    Member member;
    std::string_view saveKey;
    std::optional<std::string_view> bridgeKey = std::nullopt;
};

// The rows of an owner's table, taken as they are: the owner is told by the other argument.
template <class Owner>
using StoredKeyRows = std::type_identity_t<std::span<const StoredKey<Owner>>>;

// Marks every row's member with its save key, in the rows' order.
template <class Owner>
engine::ClassBuilder<Owner> RegisterStoredKeys(engine::ClassBuilder<Owner> builder, StoredKeyRows<Owner> keys) {
    for (const StoredKey<Owner>& key : keys) {
        auto address = [member = key.member](void* self) -> void* {
            return std::visit([self](auto field) -> void* { return &(static_cast<Owner*>(self)->*field); }, member);
        };
        builder.ObjectField(std::string(key.field), StoredFieldKind(key.member.index()), address)
            .Attr(Vorn::Save::ManagedSaveValueAttribute{std::string(key.saveKey)});
    }
    return builder;
}

// The save value of kind Value that the owner keeps for a bridge key. A key without a row is a
// programming error: the bridge then keeps it unmirrored.
template <class Value, class Owner>
Value* StoredValue(const Owner& owner, StoredKeyRows<Owner> keys, std::string_view bridgeKey) {
    for (const StoredKey<Owner>& key : keys) {
        const auto* member = std::get_if<Value * Owner::*>(&key.member);
        if (member && key.bridgeKey == bridgeKey) return owner.**member;
    }
    engine::Log::Error(Owner::StaticType().Name() + ": no save value is kept for the key \"" + std::string(bridgeKey) +
                       "\"");
    return nullptr;
}
