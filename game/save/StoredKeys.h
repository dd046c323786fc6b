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

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"

template <class Owner>
struct StoredKey {
    using Member = std::variant<Vorn::Save::SaveValueInt* Owner::*, Vorn::Save::SaveValueDouble* Owner::*,
                                Vorn::Save::SaveValueString* Owner::*, Vorn::Save::SaveValueBool* Owner::*,
                                SaveValueIntDictionary* Owner::*, SaveValueDoubleDictionary* Owner::*,
                                SaveValueStringDictionary* Owner::*>;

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
engine::ClassBuilder<Owner> RegisterStoredKeys(engine::ClassBuilder<Owner> builder,
                                               StoredKeyRows<Owner> keys) {
    for (const StoredKey<Owner>& key : keys) {
        std::visit([&](auto member) { builder.Field(std::string(key.field), member); }, key.member);
        builder.Attr(Vorn::Save::ManagedSaveValueAttribute{std::string(key.saveKey)});
    }
    return builder;
}

// The save value of kind Value that the owner keeps for a bridge key. A key without a row is a
// programming error: the bridge then keeps it unmirrored.
template <class Value, class Owner>
Value* StoredValue(const Owner& owner, StoredKeyRows<Owner> keys, std::string_view bridgeKey) {
    for (const StoredKey<Owner>& key : keys) {
        const auto* member = std::get_if<Value* Owner::*>(&key.member);
        if (member && key.bridgeKey == bridgeKey) return owner.**member;
    }
    engine::Log::Error(Owner::StaticType().Name() + ": no save value is kept for the key \"" +
                       std::string(bridgeKey) + "\"");
    return nullptr;
}
