/*
 * Implements the part of a save value that does not depend on its type: passing text to and from
 * PlayerPrefs, the block flag, the variant id and the factory. CreateInstance first looks for the
 * key among SaveManager's managed values. Only when it is absent does it make an object through
 * reflection, hand it to SaveManager to own and initialize it, which registers and loads it.
 */
#include "framework/save/SaveValue.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"

namespace Vorn::Save {

std::string SaveValue<>::GetSerializedSavedValue() const { return engine::PlayerPrefs::GetString(saveKey); }

void SaveValue<>::ProcessSave(std::string_view serializedData) {
    // A blocked value drops the write without a message, and the store keeps its old text.
    if (blockChanges) return;
    engine::PlayerPrefs::SetString(saveKey, serializedData);
}

void SaveValue<>::Initialize(std::string key) {
    saveKey = std::move(key);
    // The key is set before this call because registration is handed nothing but the value itself.
    SaveManager::RegisterSaveValueInstance(*this);
    Initialize();
}

void SaveValue<>::SetBlockChanges(bool block) {
    // Repeating the current state does nothing; otherwise a second block would run the hook again
    // and replace the snapshot taken by the first.
    if (block == blockChanges) return;
    blockChanges = block;
    OnBlockChangesStateChanged();
}

bool SaveValue<>::TryGetSaveVariantId(std::string& variant) const {
    // Without an id the output is cleared; the result tells that apart from an id that is itself
    // empty.
    variant = variantId.value_or(std::string());
    return variantId.has_value();
}

// ---- Factory

SaveValue<>::ManagedMatch SaveValue<>::FindManaged(const engine::TypeInfo& saveValueType, const std::string& saveKey,
                                                   SaveValue<>*& saveValue) {
    saveValue = nullptr;
    SaveValue<>* const* found = SaveManager::ManagedSaveValueInstanceLookup().Find(saveKey);
    if (!found || !*found) return ManagedMatch::Absent;
    // Compares the identity of the type descriptions, so a managed value of a derived class does
    // not match a request for its base.
    if (&(*found)->GetType() != &saveValueType) {
        engine::Log::Error("Tried to get a SaveValue instance of type: " + saveValueType.Name() +
                           " but the SaveKey: " + saveKey + " returned a type of: " + (*found)->GetType().Name());
        return ManagedMatch::OtherType;
    }
    saveValue = *found;
    return ManagedMatch::Found;
}

bool SaveValue<>::TryGetManagedInstance(const engine::TypeInfo& saveValueType, const std::string& saveKey,
                                        SaveValue<>*& saveValue) {
    return FindManaged(saveValueType, saveKey, saveValue) == ManagedMatch::Found;
}

SaveValue<>* SaveValue<>::CreateInstance(const engine::TypeInfo& saveValueType, const std::string& saveKey) {
    SaveValue<>* managed = nullptr;
    // On OtherType managed is null, so a conflict returns null and no second value is made for the
    // key.
    if (ManagedMatch match = FindManaged(saveValueType, saveKey, managed); match != ManagedMatch::Absent)
        return managed;
    std::unique_ptr<engine::Reflected> made = saveValueType.CanCreate() ? saveValueType.Create() : nullptr;
    auto* typed = dynamic_cast<SaveValue<>*>(made.get());
    if (!typed) {
        engine::Log::Error("Could not create SaveValue '" + saveKey + "'. Check that its type: " +
                           saveValueType.FullName() + ". has no generic arguments in its declaration");
        return nullptr;
    }
    // typed points to the object that made owns; ownership is given up here so that only the
    // pointer passed to Keep deletes it.
    made.release();
    SaveValue<>& kept = SaveManager::Keep(std::unique_ptr<SaveValue<>>(typed));
    kept.Initialize(saveKey);
    return &kept;
}

SaveValue<>* SaveValue<>::CreateVariant(const engine::TypeInfo& saveValueType, const std::string& baseSaveKey,
                                        const ISaveValueVariant& containingVariant) {
    const std::string variant = containingVariant.SaveValueVariant();
    // Base key "Coins" with variant "_2" gives "Coins_2".
    const std::string saveKey = baseSaveKey + variant;
    SaveValue<>* found = nullptr;
    if (TryGetManagedInstance(saveValueType, saveKey, found)) return found;
    if (SaveManager::TryCreatePossibleVariantFromSaveKey(saveKey, found) && found) return found;
    SaveValue<>* made = CreateInstance(saveValueType, saveKey);
    const auto* owner = dynamic_cast<const engine::Reflected*>(&containingVariant);
    // Without a reflected owner there is no type to register the variant under, so the value is
    // returned with no variant id set.
    if (!made || !owner) return made;
    made->SetSaveVariantId(variant);
    SaveManager::RegisterVariant(owner->GetType(), variant);
    return made;
}

}  // namespace Vorn::Save
