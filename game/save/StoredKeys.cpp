/*
 * Turns the variant index of a stored key's member into the field description of its kind.
 */
#include "game/save/StoredKeys.h"

#include <array>

#include "framework/save/SaveValueKinds.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"

namespace {

template <class... Kinds>
auto FieldKindsOf(StoredKindList<Kinds...>) {
    // Expanded in list order, so that positions match the variant's indices.
    return std::array<const engine::ObjectFieldKind*, sizeof...(Kinds)>{&engine::ObjectFieldKindOf<Kinds*>()...};
}

}  // namespace

const engine::ObjectFieldKind& StoredFieldKind(std::size_t kindIndex) {
    static const auto kinds = FieldKindsOf(StoredKinds{});
    // An index past the list throws.
    return *kinds.at(kindIndex);
}
